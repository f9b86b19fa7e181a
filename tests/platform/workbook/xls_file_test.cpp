#include "platform/workbook/xls_file.h"

#include <gtest/gtest.h>

#include "tests/support/outside_reader.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

// The container grows in steps: a padded stream, a second sector of its allocation table, and from
// about 7 MB on a list of those sectors, which has a second sector of its own from about 15 MB.
TEST(XlsFile, IsReadWholeAtEverySizeOfItsContainer) {
    constexpr TextField NOMBRE{"NOMBRE", 250};
    constexpr MoneyField MONTO{"MONTO"};
    const Layout layout("LINES", {NOMBRE, MONTO});
    const Row row =
        rowOf(layout, {{NOMBRE, std::string(247, 'x') + "Ñ€é"}, {MONTO, 999999999.99_dec}});
    const TempFolder folder;

    for (const std::size_t count : {1, 200, 15'000, 32'000}) {
        folder.write("A.XLS", xlsFileOf("Año", layout.fields(), Rows(count, row)));
        EXPECT_EQ(python(R"(
import sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1]).sheet_by_index(0)
text, amount = sheet.row_values(sheet.nrows - 1)
print(sheet.name, sheet.nrows - 1, text[-4:], amount))",
                         {toText(folder.pathOf("A.XLS"))}),
                  "Año " + std::to_string(count) + " xÑ€é 999999999.99\n");
    }
}

TEST(XlsFile, MakesEachColumnAsWideAsItsHeadingOrItsLongestValue) {
    constexpr TextField CARGO{"CARGO", 50};
    constexpr MoneyField MONTO{"MONTO"};
    constexpr DateField FECHA{"FECHA"};
    const Layout layout("LINES", {CARGO, MONTO, FECHA});
    const TempFolder folder;
    folder.write(
        "A.XLS",
        xlsFileOf("A", layout.fields(),
                  {rowOf(layout, {{CARGO, "GERENTE DE ADMINISTRACIÓN, FINANZAS Y PERSONAL"},
                                  {MONTO, 999999999.99_dec}}),
                   rowOf(layout, {{CARGO, "CHOFER"}, {FECHA, Date(2024, 1, 1)}})}));
    EXPECT_EQ(python(R"(
import sys, xlrd
sheet = xlrd.open_workbook(sys.argv[1], formatting_info=True).sheet_by_index(0)
print([sheet.colinfo_map[column].width // 256 for column in range(sheet.ncols)]))",
                     {toText(folder.pathOf("A.XLS"))}),
              "[58, 14, 12]\n");
}

}  // namespace
}  // namespace xud
