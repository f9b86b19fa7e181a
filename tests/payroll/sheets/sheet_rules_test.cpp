#include <gmock/gmock.h>

#include "payroll/employees/payroll_record.h"
#include "payroll/sheets/printed_values.h"
#include "payroll/sheets/sheet_rows.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

using namespace record;
using ::testing::ElementsAre;

TEST(SheetRules, DivisionsThatShareAPrintOrderAreToldApart) {
    Rows rows = {
        employee(1, {{NO_ORDEN, 1}, {NOM_DIVI, "VENTAS"}, {CATEGORIA, 3}}),
        employee(2, {{NO_ORDEN, 1}, {NOM_DIVI, "PLANTA"}, {CATEGORIA, 2}}),
        employee(3, {{NO_ORDEN, 1}, {NOM_DIVI, "VENTAS"}, {CATEGORIA, 1}}),
        employee(4, {{CATEGORIA, 9}}),
    };
    sortForSheet(rows);
    std::vector<std::string> divisions;
    for (auto [text, members] : splitByDivision(rows)) {
        for (const Row& row : members) text += ' ' + std::to_string(row[NUMERO]);
        divisions.push_back(text);
    }
    EXPECT_THAT(divisions, ElementsAre("SIN DIVISIÓN 4", "VENTAS 3 1", "PLANTA 2"));
}

TEST(SheetRules, OnlyAnEntryOrAWithdrawalOfTheMonthIsNews) {
    const std::tuple<Date, Date, const char*> cases[] = {
        {{2023, 3, 5}, {}, ""},
        {{2024, 3, 5}, {2024, 4, 1}, "I 05/03/2024"},
        {{2024, 2, 29}, {2024, 3, 31}, "R 31/03/2024"},
        {{2024, 3, 1}, {2024, 3, 20}, "I 01/03/2024\nR 20/03/2024"},
    };
    for (const auto& [entry, withdrawal, text] : cases) {
        EXPECT_EQ(movementsOf(employee(
                      1, {{ANIO, 2024}, {NO_MES, 3}, {FECHA, entry}, {FE_RETIRO, withdrawal}})),
                  text);
    }
}

TEST(SheetRules, AnImportedRowShowsItsOlderFields) {
    const Row row = employee(1, {{CNTDOCIDEN, ""},
                                 {CI, 2345678},
                                 {BONO_OTROS, 10},
                                 {BONO_PROD, 200},
                                 {GANADO, 5210},
                                 {FONVI, 52},
                                 {DESCUENTOS, 52}});
    EXPECT_EQ(documentOf(row), "2345678 LP");
    EXPECT_EQ(otherPayOf(row), 210);
    EXPECT_EQ(otherDeductionsOf(row), 52);
}

}  // namespace
}  // namespace xud
