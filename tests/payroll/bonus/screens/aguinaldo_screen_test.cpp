#include "payroll/bonus/tables.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/company/test_months.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using ::testing::HasSubstr;

using AguinaldoScreen = PayrollScreenTest;

TEST_F(AguinaldoScreen, StaysUntilItHasItsMonthsAndItsFolder) {
    company.append(pl_emple::layout(), {employee(1)});
    closeTestMonths(company, {9, 10});
    open("pl_pplanillaag");
    EXPECT_EQ(clerk.text("LBLTXTMES"), "PROCESO DE AGUINALDO GESTION ----->2024");
    EXPECT_EQ(clerk.text("Check11"), "Procesado (sin cierre)");
    EXPECT_TRUE(clerk.isTicked("Option1"));

    clerk.press("Alt+P");
    EXPECT_EQ(clerk.dismiss(), (Message{"NO FUE PROCESADO LA PLANILLA DE NOVIEMBRE ",
                                        "Planilla no Procesada", Icon::stop}));

    computeTestMonth(company, 11);
    const Folder xls = company.install().xls();
    xls.remove();
    clerk.press("Alt+P");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("No existe " + toText(xls.path()) + "."));

    xls.make();
    clerk.press("Alt+P");
    EXPECT_TRUE(isAtMenu());
    EXPECT_TRUE(xls.hasFile("AGUINALDO.XLS"));
    EXPECT_EQ(company.rows(pl_planag::layout()).at(0)[pl_planag::AGUINALDO], 5000);
}

}  // namespace
}  // namespace xud
