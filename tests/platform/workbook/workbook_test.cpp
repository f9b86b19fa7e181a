#include <gmock/gmock.h>

#include "platform/workbook/spreadsheet_application.h"
#include "tests/support/stand_in_office.h"

namespace xud {
namespace {

using namespace std::chrono_literals;
using enum CellKind;
using ::testing::ElementsAre;
namespace fs = std::filesystem;

constexpr TextField NAME{"NAME", 20};
constexpr DecimalField AMOUNT{"AMOUNT", 16, 2};
constexpr DateField DAY{"DAY"};
const Layout sample("SAMPLE", {NAME, AMOUNT, DAY});

const WorkbookLayout everyKind{.columns = {
                                   {"Año", NAME, text, 10},
                                   {"B", NAME, numberOrText, 10},
                                   {"C", AMOUNT, number, 10, "#.00", rgb(1, 2, 3)},
                                   {"D", DAY, date, 10},
                                   {"E", DAY, requiredDate, 10},
                               }};

TEST(Workbook, KeepsTextsAsTextsNumbersAsNumbersAndDatesAsDates) {
    const TempFolder folder;
    const Path file = folder.pathOf("año.xlsx");
    writeWorkbook(
        file, everyKind,
        {rowOf(sample, {{NAME, " 007"}, {AMOUNT, -1234.57_dec}, {DAY, Date(2016, 2, 29)}}),
         rowOf(sample, {{NAME, "=Ñ<1"}, {AMOUNT, 999999999999}, {DAY, Date(198, 5, 1)}}),
         Row(sample)});

    const std::string values = "f'{cell.data_type} {cell.value}'";
    EXPECT_THAT(cellsOf(file, 2, values),
                ElementsAre("s 007", "n 7", "n -1234.57", "d 2016-02-29 00:00:00",
                            "d 2016-02-29 00:00:00"));
    EXPECT_THAT(cellsOf(file, 3, values),
                ElementsAre("s =Ñ<1", "s =Ñ<1", "n 999999999999", "s 01/05/0198", "s 01/05/0198"));
    EXPECT_THAT(cellsOf(file, 4, values),
                ElementsAre("n None", "n None", "n 0", "n None", "s   /  /    "));
    EXPECT_THAT(cellsOf(file, 2, "cell.number_format"),
                ElementsAre("General", "General", "#.00", "dd/mm/yyyy", "dd/mm/yyyy"));
}

TEST(Workbook, TakesItsNameItsColumnNumbersAndItsLookFromTheLayout) {
    const TempFolder folder;
    const Path file = folder.pathOf("book.xlsx");
    writeWorkbook(file,
                  {.sheetName = "Otra",
                   .numbersColumns = true,
                   .headingLines = WorkbookLayout::Line::thin,
                   .bodyFontSize = 10,
                   .bodyAlignment = WorkbookLayout::Alignment::general,
                   .columns = {everyKind.columns[0], everyKind.columns[2]}},
                  {Row(sample)});

    const std::string look =
        "f'{sheet.title} {cell.value!r} {cell.font.sz:g} {cell.alignment.horizontal}"
        " {cell.border.top.style} {cell.fill.fgColor.rgb} {cell.number_format}'";
    EXPECT_THAT(cellsOf(file, 1, look), ElementsAre("Otra 1 10 center None 00000000 General",
                                                    "Otra 2 10 center None 00000000 General"));
    EXPECT_THAT(cellsOf(file, 2, look), ElementsAre("Otra 'Año' 8 center thin FFFFFFFF General",
                                                    "Otra 'C' 8 center thin FF010203 #.00"));
    EXPECT_THAT(cellsOf(file, 3, look), ElementsAre("Otra None 10 None thin FFFFFFFF General",
                                                    "Otra 0 10 None thin FFFFFFFF #.00"));
}

TEST(Workbook, WidensAColumnWhereATextWouldShrinkTooFar) {
    const TempFolder folder;
    const Path file = folder.pathOf("book.xlsx");
    writeWorkbook(file, everyKind,
                  {rowOf(sample, {{NAME, "ÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑÑ "}, {AMOUNT, 999999999999}}),
                   rowOf(sample, {{NAME, "Ñ"}, {DAY, Date(2016, 2, 29)}})});
    EXPECT_THAT(cellsOf(file, 1, "f'{round(column.width * 7 - 5) / 7:.2f}'"),
                ElementsAre("14.29", "14.29", "10.00", "10.00", "10.00"));
}

TEST(Workbook, ReportsAFileThatCannotBeWritten) {
    const TempFolder folder;
    EXPECT_THROW(writeWorkbook(folder.sub("gone").pathOf("book.xlsx"), everyKind, {}), Error);
}

void showEmptyWorkbook() {
    SpreadsheetApplication::find().value().show(everyKind, {});
}

TEST(SpreadsheetApplication, GetsEachFileInAPrivateFolderFromWhichOnlyOldOnesAreCleared) {
    const StandInOffice office;
    showEmptyWorkbook();
    showEmptyWorkbook();
    const Path old = office.opened(2).at(0);
    fs::last_write_time(old, fs::last_write_time(old) - 1h);
    showEmptyWorkbook();

    const std::vector<Path> files = office.opened(3);
    EXPECT_FALSE(fs::exists(old));
    EXPECT_TRUE(fs::exists(files.at(1)));
    EXPECT_TRUE(fs::exists(files.at(2)));
#ifndef _WIN32  // Windows shuts the others out of the user's profile by its rights, not by these
                // bits
    EXPECT_EQ(fs::status(old.parent_path()).permissions(), fs::perms::owner_all);
#endif
}

#ifndef _WIN32  // as above
TEST(SpreadsheetApplication, WritesNothingWhereOthersCouldRead) {
    const StandInOffice office;
    showEmptyWorkbook();
    const Path folder = office.opened(1).at(0).parent_path();
    fs::permissions(folder, fs::perms::others_read, fs::perm_options::add);
    EXPECT_THROW(showEmptyWorkbook(), Error);

    const TempFolder elsewhere;
    fs::permissions(elsewhere.path(), fs::perms::owner_all);
    fs::remove_all(folder);
    fs::create_directory_symlink(elsewhere.path(), folder);
    EXPECT_THROW(showEmptyWorkbook(), Error);
}
#endif

TEST(SpreadsheetApplication, MayFailOrBeMissing) {
    const StandInOffice office(1);
    EXPECT_THROW(showEmptyWorkbook(), Error);
    office.uninstall();
    EXPECT_FALSE(SpreadsheetApplication::find());
}

}  // namespace
}  // namespace xud
