#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using ::testing::HasSubstr;

using IndexScreen = PayrollScreenTest;

TEST_F(IndexScreen, ReportsATableInUseOrMissingAndRepairsTheOthers) {
    const Folder& folder = company.folder();
    company.addDivision(2, "PLANTA", 1);
    company.addDivision(1, "VENTAS", 2);
    folder.write("PL_DIVI.CDX", std::string(3000, 'x'));
    folder.erase("PL_PLANPRIM.CDX");
    Table::erase(folder, "PL_GEN_PXLS");
    const Table elsewhere(folder, pl_emple::layout());

    open("pl_index");
    clerk.press("Alt+A");
    for (const char* failed : {"PL_EMPLE.DBF", "PL_GEN_PXLS.DBF"}) {
        clerk.waitUntil([&] { return clerk.screen() != "pl_index"; });
        EXPECT_THAT(clerk.dismiss().text, HasSubstr(failed));
    }
    clerk.waitUntil([&] { return isAtMenu(); });
    EXPECT_EQ(clerk.notice(), "");

    // Opened by name alone, a table has only the tags that its file holds.
    EXPECT_EQ(Table(folder, "PL_DIVI").rowsBy("No_divi").at(0)[pl_divi::Nom_Divi], "VENTAS");
    EXPECT_EQ(Table(folder, "PL_PLANPRIM").tags().at(0).name, "NOORD_CATE");
}

}  // namespace
}  // namespace xud
