#include "payroll/exchange/ministry_layout.h"

#include <gmock/gmock.h>

#include "payroll/exchange/tables.h"
#include "tests/support/company/test_company.h"
#include "tests/support/outside_reader.h"
#include "tests/support/stand_in_office.h"

namespace xud {
namespace {

using namespace record;
using ::testing::Each;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

using Changes = std::initializer_list<std::pair<Field, Value>>;

class Ministry : public ::testing::Test {
protected:
    /// A closed row of April 2018, except for `changes`.
    void add(int code, Changes changes) const {
        Row row = employee(code, {{NRO, code}, {ANIO, 2018}, {NO_MES, 4}, {PROCESADO, "S"}});
        for (const auto& [field, value] : changes) row.setValue(field, value);
        company.append(pl_emplm::layout(), {row});
    }

    void addRowWithDistinctValues() const {
        add(1, {{TDOCIDEN, "PASAPORTE"},
                {CNTDOCIDEN, "123456789012-1B"},
                {NO_AFP, 2},
                {NUA_CUA, "00123"},
                {AP_CASADA, "DE PAZ"},
                {NO_CLABOR, 9},
                {CARGO, "=JEFA"},
                {FECHA, Date(2015, 2, 1)},
                {NO_MODCONT, 5},
                {TUTORDISSN, 1},
                {NO_CSALUD, 7},
                {HRS_X_DIA, 8},
                {DIAS_X_MES, 30},
                {NO_DOMING, 4},
                {NO_D_TRAB, 6},
                {NO_HRS_X, 10.5_dec},
                {NO_HRS_RN, 11},
                {NO_HRS_XD, 12},
                {BASICO, 5000.25_dec},
                {IMP_DOMING, 101},
                {IMP_D_TRAB, 102},
                {IMP_HRS_X, 103},
                {IMP_HRS_RN, 104},
                {IMP_HRS_XD, 105},
                {ANTIGUEDAD, 1106.5_dec},
                {BONO_PROD, 107},
                {BONO_OTROS, 110},
                {BONO_OTRO, 40},
                {GANADO, 6778.75_dec},
                {AFP, 861.58_dec},
                {IVA, 109},
                {OTROSD, 60},
                {OTROD, 5},
                {DESCUENTOS, 1035.58_dec},
                {LIQUIDO, 5743.17_dec}});
    }

    Rows load(const MinistryLayout& layout, int month = 4) const {
        Table work(company.folder(), layout.workTable, Access::exclusive);
        return loadClosedMonth(layout, Table(company.folder(), pl_emplm::layout()), month, work);
    }

    Path workbookOf(const MinistryLayout& layout) const {
        Path file = company.folder().pathOf("month.xlsx");
        writeWorkbook(file, layout.workbook, load(layout));
        return file;
    }

    TestCompany company{2018};
};

/// Heading, width, fill of the heading, number format and value. A stored width includes the
/// padding of the cell, five pixels of a character's seven.
constexpr auto columnAndValue = R"(" | ".join([
    sheet.cell(1, cell.column).value, f"{round(round(column.width * 7 - 5) / 7, 2):g}",
    sheet.cell(1, cell.column).fill.fgColor.rgb[2:], cell.number_format,
    str(cell.value.date()) if cell.data_type == "d" else repr(cell.value)]))";

const std::vector<std::string> sheetBefore2018 = {
    "Nº | 2 | FFFFFF | ##### | 1",
    "Tipo de documento de identidad | 16.86 | C5D9F1 | ### | 3",
    "Número de documento de identidad | 17.14 | C5D9F1 | ############ | 123456789012",
    "Extensión del documento de identidad | 17.14 | C5D9F1 | General | 'LP'",
    "AFP a la que aporta | 15.14 | C5D9F1 | ### | 2",
    "NUA/CUA | 7.14 | C5D9F1 | General | '00123'",
    "Apellido Paterno | 13.29 | C5D9F1 | General | 'PEÑA'",
    "Apellido Materno | 13.71 | C5D9F1 | General | 'MAMANI'",
    "Apellido de casada | 15 | C5D9F1 | General | 'DE PAZ'",
    "Primer nombre | 7.86 | C5D9F1 | General | 'ANA'",
    "Otros nombres | 12.43 | C5D9F1 | General | 'MARÍA'",
    "País de nacionalidad | 10.71 | C5D9F1 | General | 'BOLIVIA'",
    "Fecha de nacimiento | 10.71 | C5D9F1 | dd/mm/yyyy | 1990-05-17",
    "Sexo | 4.14 | C5D9F1 | ## | 'F'",
    "Jubilado | 7 | 8DB4E2 | ## | 0",
    "Clasificación laboral | 13.71 | FFFFFF | ### | 9",
    "Cargo | 10.71 | FFFFFF | General | '=JEFA'",
    "Fecha de ingreso | 10.71 | FFFFFF | dd/mm/yyyy | 2015-02-01",
    "Modalidad de contrato | 10.71 | FFFFFF | ### | 5",
    "Fecha de retiro | 10.71 | FFFFFF | dd/mm/yyyy | None",
    "Horas pagadas (día) | 10.71 | FFFFFF | ### | 8",
    "Días pagados (mes) | 10.71 | FFFFFF | ### | 30",
    "Nº de dominicales | 10.71 | FFFFFF | ## | 4",
    "Domingos trabajados | 10.71 | FFFFFF | ## | 6",
    "Horas extra | 10.71 | FFFFFF | ### | 10.5",
    "Horas de recargo nocturno | 10.71 | FFFFFF | ### | 11",
    "Horas extra dominicales | 10.71 | FFFFFF | ### | 12",
    "Haber básico | 10.71 | FFFFFF | #,##0.00 | 5000.25",
    "Salario dominical | 10.71 | FFFFFF | #,##0.00 | 101",
    "Monto pagado por domingo trabajado | 10.71 | FFFFFF | #,##0.00 | 102",
    "Monto pagado por horas extra | 10.71 | FFFFFF | #,##0.00 | 103",
    "Monto pagado por horas nocturnas | 10.71 | FFFFFF | #,##0.00 | 104",
    "Monto pagado por horas extra dominicales | 10.71 | FFFFFF | #,##0.00 | 105",
    "Bono de antigüedad | 10.71 | FFFFFF | #,##0.00 | 1106.5",
    "Bono de producción | 10.71 | FFFFFF | #,##0.00 | 107",
    "Subsidio de frontera | 10.71 | FFFFFF | #,##0.00 | 0",
    "Otros bonos o pagos | 10.71 | FFFFFF | #,##0.00 | 150",
    "Total ganado | 10.71 | FFFFFF | #,##0.00 | 6778.75",
    "Aporte a las AFPs | 10.71 | FFFFFF | #,##0.00 | 861.58",
    "RC-IVA | 10.71 | FFFFFF | #,##0.00 | 109",
    "Otros descuentos | 10.71 | FFFFFF | #,##0.00 | 65",
    "Total descuentos | 10.71 | FFFFFF | #,##0.00 | 1035.58",
    "Líquido pagable | 10.71 | FFFFFF | #,##0.00 | 5743.17",
    "Sucursal o ubicación adicional | 10.71 | FFFFFF | ### | 0",
};

const std::vector<std::string> sheetFrom2018 = {
    "Nro | 7.14 | DCEDC8 | ##### | 1",
    "Tipo de documento de identidad | 9.14 | DCEDC8 | General | 'PASAPORTE'",
    "Número de documento de identidad | 11.43 | DCEDC8 | General | '123456789012-1B'",
    "Lugar de expedición | 9.43 | DCEDC8 | General | 'LP'",
    "Fecha de nacimiento | 9.29 | DCEDC8 | General | '17/05/1990'",
    "Apellido Paterno | 15 | DCEDC8 | General | 'PEÑA'",
    "Apellido Materno | 15 | DCEDC8 | General | 'MAMANI'",
    "Nombres | 21 | DCEDC8 | General | 'ANA MARÍA'",
    "País de nacionalidad | 12.14 | DCEDC8 | General | 'BOLIVIA'",
    "Sexo | 4.71 | DCEDC8 | General | 'F'",
    "Jubilado | 7.86 | DCEDC8 | ##0 | 0",
    "¿Aporta a la AFP? | 8.43 | DCEDC8 | ##0 | 1",
    "¿Persona con discapacidad? | 11.57 | DCEDC8 | ##0 | 0",
    "Tutor de persona con discapacidad | 10.71 | DCEDC8 | ##0 | 1",
    "Fecha de ingreso | 9.14 | DCEDC8 | General | '01/02/2015'",
    "Fecha de retiro | 9.14 | DCEDC8 | General | None",
    "Motivo retiro | 6.57 | DCEDC8 | ## | 0",
    "Caja de salud | 5.29 | DCEDC8 | ## | 7",
    "AFP a la que aporta | 5.57 | DCEDC8 | ## | 2",
    "NUA/CUA | 10.71 | DCEDC8 | General | '00123'",
    "Sucursal o ubicación adicional | 7.57 | DCEDC8 | ## | 1",
    "Clasificación laboral | 10.71 | DCEDC8 | ## | 9",
    "Cargo | 41.86 | DCEDC8 | ' | '=JEFA'",
    "Modalidad de contrato | 8.57 | DCEDC8 | ## | 5",
    "Tipo contrato | 7.43 | DCEDC8 | ## | 1",
    "Días pagados | 7.43 | 669230 | ## | 30",
    "Horas pagadas | 7 | 669230 | ## | 8",
    "Haber básico | 10.71 | 669230 | #########.00 | 5000.25",
    "Bono de antigüedad | 10.71 | 669230 | General | '1106.50'",
    "Horas extra | 5.14 | FF974F | ### | 10.5",
    "Monto horas extra | 10.71 | FF974F | General | '103.00'",
    "Horas recargo nocturno | 7.29 | FF974F | ### | 11",
    "Monto horas extra nocturnas | 10.71 | FF974F | General | '104.00'",
    "Horas extra dominicales | 9.57 | FF974F | ### | 12",
    "Monto horas extra dominicales | 10.71 | FF974F | General | '105.00'",
    "Domingos trabajados | 8.71 | 1F8A70 | ## | 6",
    "Monto domingo trabajado | 10.71 | 1F8A70 | General | '102.00'",
    "Nro. dominicales | 10.29 | 1F8A70 | ## | 4",
    "Salario dominical | 10.71 | 1F8A70 | General | '101.00'",
    "Bono producción | 10.71 | DF2D3A | General | '107.00'",
    "Subsidio frontera | 10.71 | DF2D3A | General | None",
    "Otros bonos y pagos | 10.71 | DF2D3A | General | '150.00'",
    "RC-IVA | 10.71 | 669230 | General | '109.00'",
    "Aporte Caja Salud | 10.71 | 669230 | #########.00 | 677.88",
    "Aporte AFP | 10.71 | 669230 | #########.00 | 861.58",
    "Otros descuentos | 10.71 | 669230 | General | '65.00'",
};

TEST_F(Ministry, WorkbooksHoldEveryColumnOfTheirLayout) {
    addRowWithDistinctValues();
    EXPECT_THAT(cellsOf(workbookOf(ministryLayoutBefore2018()), 2, columnAndValue),
                ElementsAreArray(sheetBefore2018));

    const Path file = workbookOf(ministryLayoutFrom2018());
    EXPECT_THAT(cellsOf(file, 2, columnAndValue), ElementsAreArray(sheetFrom2018));
    const std::string look =
        "cell.font.name, cell.font.sz, cell.font.b, cell.alignment.horizontal,"
        "cell.alignment.vertical, cell.alignment.wrap_text, cell.border.left.style";
    EXPECT_THAT(cellsOf(file, 1, look),
                Each("('Arial', 8.0, True, 'center', 'center', True, 'medium')"));
    EXPECT_THAT(cellsOf(file, 2, look),
                Each("('Arial', 8.0, False, 'center', 'center', None, 'thin')"));
}

TEST_F(Ministry, LoadsOnlyTheClosedRowsOfTheMonthByLineNumberIntoTheWorkTable) {
    add(1, {{NRO, 2}, {ANTIGUEDAD, 1234.5_dec}, {FE_RETIRO, Date(2018, 4, 9)}});
    add(2, {{NRO, 1}, {PROCESADO, "s"}, {ANTIGUEDAD, -1}});
    add(3, {{PROCESADO, "P"}});
    add(4, {{NO_MES, 5}});
    load(ministryLayoutFrom2018(), 5);

    const Rows lines = load(ministryLayoutFrom2018());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0][NUMERO], 2);
    EXPECT_THAT(linesOf(python(R"(
import sys, dbfread
for row in dbfread.DBF(sys.argv[1]):
    print(len(row), row["NUMERO"], [row["CNTIGUEDAD"], row["CFE_RETIRO"]])
)",
                               {toText(company.folder().pathOf("PL_GEN_PXLSM.DBF"))})),
                ElementsAre("68 1 ['     1234.50', '09/04/2018']", "68 2 ['', '']"));

    EXPECT_TRUE(load(ministryLayoutFrom2018(), 6).empty());
    EXPECT_TRUE(company.rows(pl_gen_pxlsm::layout()).empty());
}

TEST_F(Ministry, HealthFundIsATenthOfTheEarningsOnlyUntilApril2018) {
    const std::tuple<int, int, Money> cases[] = {
        {2018, 1, 300.01_dec}, {2018, 5, 7}, {2019, 2, 7}, {2017, 3, 7}};
    for (const auto& [year, month, expected] : cases) {
        add(month, {{ANIO, year}, {NO_MES, month}, {GANADO, 3000.05_dec}, {IMP_CSALUD, 7}});
        EXPECT_EQ(load(ministryLayoutFrom2018(), month).at(0)[IMP_CSALUD], expected) << month;
    }
}

TEST_F(Ministry, AnImportedRowKeepsItsOwnIdentityAndDays) {
    add(1, {{TDOCIDEN, ""},
            {CNTDOCIDEN, ""},
            {NO_TIPODOC, 2},
            {CI, 77},
            {PRIMER_NOM, "LUZ"},
            {NO_SEXO, 1},
            {DIAS, 12},
            {DIAS_X_MES, 30}});
    const auto cells = cellsOf(workbookOf(ministryLayoutBefore2018()), 2, "repr(cell.value)");
    const auto in = [&](char column) { return cells.at(column - 'A'); };
    EXPECT_THAT((std::array{in('B'), in('C'), in('J'), in('K'), in('N'), in('V')}),
                ElementsAre("2", "77", "'LUZ'", "'ANA MARÍA'", "1", "12"));
}

}  // namespace
}  // namespace xud
