#include "payroll/employees/payroll_record.h"
#include "payroll/exchange/ministry_layout.h"
#include "payroll/exchange/tables.h"
#include "platform/values/text.h"

namespace xud {
namespace {

using namespace record;
using namespace pl_gen_pxlsm;
using enum CellKind;

std::vector<WorkbookColumn> columns() {
    constexpr Rgb lightGreen = rgb(220, 237, 200);
    constexpr Rgb green = rgb(102, 146, 48);
    constexpr Rgb orange = rgb(255, 151, 79);
    constexpr Rgb teal = rgb(31, 138, 112);
    constexpr Rgb red = rgb(223, 45, 58);
    return {
        {"Nro", NRO, number, 7.14, "#####", lightGreen},
        {"Tipo de documento de identidad", TDOCIDEN, text, 9.14, "", lightGreen},
        {"Número de documento de identidad", CNTDOCIDEN, text, 11.14, "", lightGreen},
        {"Lugar de expedición", LUG_EXP, text, 9.43, "", lightGreen},
        {"Fecha de nacimiento", CFE_NAC, text, 9.29, "", lightGreen},
        {"Apellido Paterno", AP_PATERNO, text, 15, "", lightGreen},
        {"Apellido Materno", AP_MATERNO, text, 15, "", lightGreen},
        {"Nombres", NOMBRES, text, 21, "", lightGreen},
        {"País de nacionalidad", PAISNACION, text, 12.14, "", lightGreen},
        {"Sexo", SEXO, text, 4.71, "", lightGreen},
        {"Jubilado", NO_JUBILAD, number, 7.86, "##0", lightGreen},
        {"¿Aporta a la AFP?", APORTAFPSN, number, 8.43, "##0", lightGreen},
        {"¿Persona con discapacidad?", DISCAPASN, number, 11.57, "##0", lightGreen},
        {"Tutor de persona con discapacidad", TUTORDISSN, number, 10.71, "##0", lightGreen},
        {"Fecha de ingreso", CFECHA, text, 9.14, "", lightGreen},
        {"Fecha de retiro", CFE_RETIRO, text, 9.14, "", lightGreen},
        {"Motivo retiro", MOTIRETIRO, number, 6.57, "##", lightGreen},
        {"Caja de salud", NO_CSALUD, number, 5.29, "##", lightGreen},
        {"AFP a la que aporta", NO_AFP, number, 5.57, "##", lightGreen},
        {"NUA/CUA", NUA_CUA, text, 10.71, "", lightGreen},
        {"Sucursal o ubicación adicional", SUCURSAL, number, 7.57, "##", lightGreen},
        {"Clasificación laboral", NO_CLABOR, number, 10.71, "##", lightGreen},
        {"Cargo", CARGO, text, 41.86, "'", lightGreen},
        {"Modalidad de contrato", NO_MODCONT, number, 8.57, "##", lightGreen},
        {"Tipo contrato", TCONTRATO, number, 7.43, "##", lightGreen},
        {"Días pagados", DIAS, number, 7.43, "##", green},
        {"Horas pagadas", HRS_X_DIA, number, 7, "##", green},
        {"Haber básico", BASICO, number, 10.71, "#########.00", green},
        {"Bono de antigüedad", CNTIGUEDAD, text, 10.71, "", green},
        {"Horas extra", NO_HRS_X, number, 5.14, "###", orange},
        {"Monto horas extra", CMP_HRS_X, text, 10.71, "", orange},
        {"Horas recargo nocturno", NO_HRS_RN, number, 7.29, "###", orange},
        {"Monto horas extra nocturnas", CMP_HRS_RN, text, 10.71, "", orange},
        {"Horas extra dominicales", NO_HRS_XD, number, 9.57, "###", orange},
        {"Monto horas extra dominicales", CMP_HRS_XD, text, 10.71, "", orange},
        {"Domingos trabajados", NO_D_TRAB, number, 8.71, "##", teal},
        {"Monto domingo trabajado", CMP_D_TRAB, text, 10.71, "", teal},
        {"Nro. dominicales", NO_DOMING, number, 10.29, "##", teal},
        {"Salario dominical", CMP_DOMING, text, 10.71, "", teal},
        {"Bono producción", CBONO_PROD, text, 10.71, "", red},
        {"Subsidio frontera", CSFRONTERA, text, 10.71, "", red},
        {"Otros bonos y pagos", CONO_OTROS, text, 10.71, "", red},
        {"RC-IVA", CIVA, text, 10.71, "", green},
        {"Aporte Caja Salud", IMP_CSALUD, number, 10.71, "#########.00", green},
        {"Aporte AFP", AFP, number, 10.71, "#########.00", green},
        {"Otros descuentos", COTROSD, text, 10.71, "", green},
    };
}

Row lineOf(Row payroll) {
    if (payroll[ANIO] == 2018 && payroll[NO_MES] <= 4) {
        payroll.set(IMP_CSALUD, roundToCents(payroll[GANADO] * 10 / 100));
    }
    payroll.set(SUCURSAL, payroll[SUCURSAL] + 1);  // the ministry counts branches from 1

    Row line(layout(), payroll);
    line.set(CFE_NAC, line[FE_NAC].toString());
    line.set(CFECHA, line[FECHA].toString());
    line.set(CFE_RETIRO, line[FE_RETIRO].toString());
    for (const auto& [field, amount] : amountTexts) {
        if (line[amount] > 0) line.set(field, rightAligned(line[amount].toString(2), 12));
    }
    return line;
}

}  // namespace

const MinistryLayout& ministryLayoutFrom2018() {
    static const MinistryLayout declared{
        .workTable = layout(),
        .workbook = {.columns = columns()},
        .lineOf = lineOf,
        .covers = [](std::int64_t year) { return year >= 2018; },
        .otherYearText = "ERROR!!! Hantes de enero/2018 tiene otro formato",
    };
    return declared;
}

}  // namespace xud
