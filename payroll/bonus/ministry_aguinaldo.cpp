#include "payroll/bonus/ministry_aguinaldo.h"

#include "payroll/bonus/tables.h"
#include "payroll/employees/identity.h"
#include "payroll/employees/payroll_record.h"

namespace xud {
namespace {

using namespace record;
using namespace pl_planag;

// The ministry takes dates as text.
constexpr TextField cFE_NAC{"cFE_NAC", 10};
constexpr TextField cFECHA{"cFECHA", 10};
constexpr TextField cFE_RETIRO{"cFE_RETIRO", 10};

std::vector<WorkbookColumn> columns() {
    using enum CellKind;
    constexpr Rgb identity = rgb(197, 217, 241);
    constexpr Rgb retired = rgb(141, 180, 226);
    constexpr Rgb branch = rgb(217, 217, 217);
    constexpr auto amount = typedAmountFormat;
    return {
        {"Nº", NRO, number, 2.5, "#####"},
        {"Tipo de documento de identidad", TDOCIDEN, text, 16.86, "", identity},
        {"Número de documento de identidad", CNTDOCIDEN, text, 17.14, "", identity},
        {"Extensión del documento de identidad", LUG_EXP, text, 17.14, "", identity},
        {"AFP a la que aporta", NO_AFP, number, 15.14, "", identity},
        {"NUA/CUA", NUA_CUA, text, 7.14, "", identity},
        {"Apellido Paterno", AP_PATERNO, text, 13.29, "", identity},
        {"Apellido Materno", AP_MATERNO, text, 13.71, "##", identity},
        {"Apellido de casada", AP_CASADA, text, 15, "", identity},
        {"Primer nombre", PRIMER_NOM, text, 7.86, "###", identity},
        {"Otros nombres", NOMBRES, text, 12.43, "", identity},
        {"País de nacionalidad", PAISNACION, text, 10.71, "###", identity},
        {"Fecha de nacimiento", cFE_NAC, text, 10.71, "", identity},
        {"Sexo", SEXO, text, 4.14, "", identity},
        {"Jubilado", NO_JUBILAD, number, 7, "", retired},
        {"Clasificación laboral", NO_CLABOR, number, 13.71, "##"},
        {"Cargo", CARGO, text, 20},
        {"Fecha de ingreso", cFECHA, text, 10.71},
        {"Modalidad de contrato", NO_MODCONT, number, 10.71},
        {"Fecha de retiro", cFE_RETIRO, text, 10.71},
        {"Promedio haber básico", BASICO, number, 10.71, amount},
        {"Promedio bono de antigüedad", ANTIGUEDAD, number, 10.71, amount},
        {"Promedio bono de producción", BONO_PROD, number, 10.71, amount},
        {"Promedio subsidio de frontera", SFRONTERA, number, 10.71, amount},
        {"Promedio trabajo extraordinario y nocturno", IMP_X_XD_N, number, 10.71, amount},
        {"Promedio pago dominical y domingo trabajado", IMP_SD_DT, number, 10.71, amount},
        {"Promedio otros bonos", BONO_OTROS, number, 10.71, amount},
        {"Promedio total ganado", GANADO, number, 10.71, amount},
        {"Meses trabajados", NO_MES_TRA, number, 10.71, amount},
        {"Total ganado después de duodécimas", DUODECIMAS, number, 10.71, amount},
        {"Sucursal o ubicación adicional", SUCURSAL, number, 10.71, "###", branch},
    };
}

const Layout& workLayout() {
    static const Layout declared = [] {
        std::vector<Field> fields;
        for (const WorkbookColumn& column : columns()) fields.push_back(column.field);
        fields.insert(fields.end(), {NO_ORDEN, CATEGORIA, FE_NAC, FECHA, FE_RETIRO});
        return Layout("PL_GEN_AGXLS", fields);
    }();
    return declared;
}

std::string requiredDateText(Date date) {
    return date.isEmpty() ? "/  /" : date.toString();
}

}  // namespace

const WorkbookLayout& ministryAguinaldoLayout() {
    static const WorkbookLayout declared{
        .sheetName = "OVTPLA-A01",
        .numbersColumns = true,
        .headingLines = WorkbookLayout::Line::thin,
        .bodyFontSize = 10,
        .bodyAlignment = WorkbookLayout::Alignment::general,
        .columns = columns(),
    };
    return declared;
}

Rows ministryAguinaldoRows(const Rows& bonuses) {
    Rows rows = copyAs(workLayout(), bonuses);
    for (Row& row : rows) {
        if (isBlank(row[PRIMER_NOM])) splitGivenNames(row);
        row.set(cFE_NAC, requiredDateText(row[FE_NAC]));
        row.set(cFECHA, requiredDateText(row[FECHA]));
        row.set(cFE_RETIRO, row[FE_RETIRO].toString());
    }
    sortBy(rows, {NO_ORDEN, CATEGORIA});
    return rows;
}

}  // namespace xud
