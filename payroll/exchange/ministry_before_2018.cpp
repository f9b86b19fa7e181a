#include "payroll/employees/identity.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/exchange/ministry_layout.h"
#include "payroll/exchange/tables.h"
#include "platform/values/text.h"

namespace xud {
namespace {

using namespace record;
using enum CellKind;

/// The number of the sex, which only imported rows have; else its letter.
constexpr TextField CSEXO{"CSEXO", 1};

std::vector<WorkbookColumn> columns() {
    constexpr Rgb lightBlue = rgb(197, 217, 241);
    constexpr Rgb blue = rgb(141, 180, 226);
    constexpr auto amount = typedAmountFormat;
    return {
        {"Nº", NRO, number, 2, "#####"},
        {"Tipo de documento de identidad", NO_TIPODOC, number, 16.86, "###", lightBlue},
        {"Número de documento de identidad", CI, number, 17.14, "############", lightBlue},
        {"Extensión del documento de identidad", LUG_EXP, text, 17.14, "", lightBlue},
        {"AFP a la que aporta", NO_AFP, number, 15.14, "###", lightBlue},
        {"NUA/CUA", NUA_CUA, text, 7.14, "", lightBlue},
        {"Apellido Paterno", AP_PATERNO, text, 13.29, "", lightBlue},
        {"Apellido Materno", AP_MATERNO, text, 13.71, "", lightBlue},
        {"Apellido de casada", AP_CASADA, text, 15, "", lightBlue},
        {"Primer nombre", PRIMER_NOM, text, 7.86, "", lightBlue},
        {"Otros nombres", NOMBRES, text, 12.43, "", lightBlue},
        {"País de nacionalidad", PAISNACION, text, 10.71, "", lightBlue},
        {"Fecha de nacimiento", FE_NAC, requiredDate, 10.71, "", lightBlue},
        {"Sexo", CSEXO, numberOrText, 4.14, "##", lightBlue},
        {"Jubilado", NO_JUBILAD, number, 7, "##", blue},
        {"Clasificación laboral", NO_CLABOR, number, 13.71, "###"},
        {"Cargo", CARGO, text, 10.71},
        {"Fecha de ingreso", FECHA, requiredDate, 10.71},
        {"Modalidad de contrato", NO_MODCONT, number, 10.71, "###"},
        {"Fecha de retiro", FE_RETIRO, date, 10.71},
        {"Horas pagadas (día)", HRS_X_DIA, number, 10.71, "###"},
        {"Días pagados (mes)", DIAS, number, 10.71, "###"},
        {"Nº de dominicales", NO_DOMING, number, 10.71, "##"},
        {"Domingos trabajados", NO_D_TRAB, number, 10.71, "##"},
        {"Horas extra", NO_HRS_X, number, 10.71, "###"},
        {"Horas de recargo nocturno", NO_HRS_RN, number, 10.71, "###"},
        {"Horas extra dominicales", NO_HRS_XD, number, 10.71, "###"},
        {"Haber básico", BASICO, number, 10.71, amount},
        {"Salario dominical", IMP_DOMING, number, 10.71, amount},
        {"Monto pagado por domingo trabajado", IMP_D_TRAB, number, 10.71, amount},
        {"Monto pagado por horas extra", IMP_HRS_X, number, 10.71, amount},
        {"Monto pagado por horas nocturnas", IMP_HRS_RN, number, 10.71, amount},
        {"Monto pagado por horas extra dominicales", IMP_HRS_XD, number, 10.71, amount},
        {"Bono de antigüedad", ANTIGUEDAD, number, 10.71, amount},
        {"Bono de producción", BONO_PROD, number, 10.71, amount},
        {"Subsidio de frontera", SFRONTERA, number, 10.71, amount},
        {"Otros bonos o pagos", BONO_OTROS, number, 10.71, amount},
        {"Total ganado", GANADO, number, 10.71, amount},
        {"Aporte a las AFPs", AFP, number, 10.71, amount},
        {"RC-IVA", IVA, number, 10.71, amount},
        {"Otros descuentos", OTROSD, number, 10.71, amount},
        {"Total descuentos", DESCUENTOS, number, 10.71, amount},
        {"Líquido pagable", LIQUIDO, number, 10.71, amount},
        {"Sucursal o ubicación adicional", SUCURSAL, number, 10.71, "###"},
    };
}

const Layout& lineLayout() {
    static const Layout declared = [] {
        std::vector<Field> fields = pl_gen_pxls::layout().fields();
        fields.push_back(CSEXO);
        return Layout(pl_gen_pxls::layout().name(), fields);
    }();
    return declared;
}

Row lineOf(Row payroll) {
    fillIdentityDocument(payroll);
    if (isBlank(payroll[PRIMER_NOM])) splitGivenNames(payroll);

    Row line(lineLayout(), payroll);
    line.set(CSEXO, payroll[NO_SEXO] != 0 ? std::to_string(payroll[NO_SEXO]) : payroll[SEXO]);
    return line;
}

}  // namespace

const MinistryLayout& ministryLayoutBefore2018() {
    static const MinistryLayout declared{
        .workTable = pl_gen_pxls::layout(),
        .workbook = {.columns = columns()},
        .lineOf = lineOf,
        .covers = [](std::int64_t year) { return year < 2018; },
        .otherYearText = "ERROR!!! A partir de enero/2018 tiene otro formato",
    };
    return declared;
}

}  // namespace xud
