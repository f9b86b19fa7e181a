#include "payroll/sheets/screens/monthly_sheets.h"

#include "payroll/employees/payroll_record.h"
#include "payroll/sheets/printed_values.h"

namespace xud {
namespace {

using namespace record;
using namespace column;
using report::AmountCell;

SheetDefinition salarySheet() {
    const std::string earnings = "INGRESOS";
    const std::string deductions = "DESCUENTOS";
    return {PL_PLANH,
            {.points = 6.8, .rowHeight = 8},
            {
                number(),
                document(),
                name(38),
                post(25),
                entryDate(),
                count("Días pag.", DIAS_X_MES),
                amount("Haber básico", BASICO, earnings),
                amount("Bono de antigüedad", ANTIGUEDAD, earnings),
                amount("Horas extra", IMP_HRS_X, earnings),
                amount("Comisiones", BONO_OTRO, earnings),
                amount("Salario dominical", IMP_DOMING, earnings),
                {"Otros pagos", AmountCell{otherPayOf}, earnings},
                result("Total ganado", GANADO, earnings),
                {"Aportes AFP", AmountCell{pensionContributionsOf}, deductions},
                amount("Aporte nacional solidario", ANS_BS, deductions),
                amount("RC-IVA", IVA, deductions),
                amount("Multas", OTROD, deductions),
                {"Otros desctos.", AmountCell{otherDeductionsOf}, deductions},
                result("Total desctos.", DESCUENTOS, deductions),
                result("Líquido pagable", LIQUIDO),
                roomToSign(23),
            }};
}

SheetDefinition taxSheet() {
    return {PL_IVAH,
            {.points = 6.8, .rowHeight = 5.8},
            {
                number(),
                document(),
                name(50),
                amount("Sueldo neto", SUELDO, "A"),
                amount("Dos salarios mínimos", DOSMIN, "B"),
                amount("Importe sujeto a impuesto", IMPONIBLE, "C = A-B"),
                amount("Impuesto RC-IVA", RCIVA_IMP, "D"),
                amount("Formulario 110", FORMULARIO, "E"),
                amount("RC-IVA de dos salarios mínimos", RCIVA_S2MN, "F"),
                amount("Saldo a favor del fisco", FISCO, "G = D-E-F"),
                amount("Saldo a favor del dependiente", CONTRIB, "H = E+F-D"),
                amount("Saldo del mes anterior", ANTERIOR, "I"),
                amount("Actualización UFV", ACTUALIZ, "J"),
                amount("Saldo anterior actualizado", TOTAL, "K = I+J"),
                amount("Saldo total del dependiente", FAVOR, "L = H+K"),
                amount("Saldo utilizado", UTILIZADO, "LL"),
                result("Impuesto retenido", IVA, "M = G-LL"),
                result("Saldo para el mes siguiente", SIGUIENTE, "N = L-LL"),
            },
            [](const Row& first) {
                return "UFV al final del mes anterior: " + first[UFV_INI].toString(6) +
                       "   ·   UFV al final del mes: " + first[UFV_FIN].toString(6);
            }};
}

SheetDefinition fundSheet() {
    const std::string insured = "ASEGURADO";
    const std::string earnings = "TOTAL GANADO SEGÚN CATEGORÍA";
    const std::string contributions = "APORTES";
    const auto paid = [&](const char* heading, const MoneyField& field) {
        const auto cell = [field](const Row& row) { return deducted(row, field); };
        return report::Column{heading, AmountCell{cell}, contributions};
    };
    return {PL_AFPH,
            {.points = 6.5, .rowHeight = 5.8},
            {
                number(),
                document(),
                text("NUA / CUA", NUA_CUA, 0, 16),
                text("Apellido paterno", AP_PATERNO, 13, 20, insured),
                text("Apellido materno", AP_MATERNO, 13, 20, insured),
                text("Apellido de casada", AP_CASADA, 0, 20, insured),
                text("Primer nombre", PRIMER_NOM, 13, 18, insured),
                text("Otros nombres", NOMBRES, 13, 20, insured),
                text("Depto.", DEPTO, 0, 14),
                {"Novedad y fecha", report::TextCell{movementsOf}},
                count("Días cotiz.", DIAS_COTIZ),
                amount("(21)\nAportante\n< 65 años", IMP_COL21, earnings),
                amount("(22)\nAportante\n> 65 años", IMP_COL22, earnings),
                amount("(23)\nNo aport.\n< 65 años", IMP_COL23, earnings),
                amount("(24)\nNo aport.\n> 65 años", IMP_COL24, earnings),
                result("Suma", IMP_COL26, earnings),
                paid("Cuenta individual", CTA_IV),
                paid("Riesgo común", IMXRC),
                paid("Comisión AFP", COM_AFP),
                paid("Solidario del asegurado", ASA_BS),
                paid("Nacional solidario", ANS_BS),
                result("Total aportes", AFP, contributions),
            },
            [](const Row&) { return "Novedad: I = ingreso, R = retiro"; }};
}

}  // namespace

const std::vector<SheetDefinition>& monthlySheets() {
    static const std::vector<SheetDefinition> sheets = {salarySheet(), taxSheet(), fundSheet()};
    return sheets;
}

}  // namespace xud
