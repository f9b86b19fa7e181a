// The ministry's monthly workbooks, for a closed month of 50, 500 and 5,000 employees.

#include <xlsxwriter.h>

#include "bench/floor.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/exchange/ministry_layout.h"
#include "platform/workbook/spreadsheet_application.h"
#include "tests/support/company/test_company.h"
#include "tests/support/stand_in_office.h"

namespace xud {
namespace {

using namespace record;

using BareCell = std::variant<std::string, double>;
using BareRows = std::vector<std::vector<BareCell>>;

Rows linesOf(const MinistryLayout& layout, int employees) {
    Rows lines;
    for (int code = 1; code <= employees; ++code) {
        const Money pay = Decimal::ofUnits(400'000 + code * 137, 2);
        lines.push_back(layout.lineOf(employee(code, {{NRO, code},
                                                      {BASICO, pay},
                                                      {ANTIGUEDAD, pay - 3500},
                                                      {GANADO, pay + 500},
                                                      {AFP, pay - 3400},
                                                      {LIQUIDO, pay - 100}})));
    }
    return lines;
}

BareCell bare(const Value& value) {
    if (const auto* number = std::get_if<Decimal>(&value)) return std::stod(number->toString());
    if (const auto* date = std::get_if<Date>(&value)) {
        return date->isEmpty() ? BareCell("") : static_cast<double>(*date - Date(1899, 12, 30));
    }
    return trimmed(std::get<std::string>(value));
}

BareRows bareCellsOf(const WorkbookLayout& layout, const Rows& lines) {
    BareRows rows(lines.size() + 1);
    for (const WorkbookColumn& column : layout.columns) {
        rows.front().emplace_back(column.heading);
        for (std::size_t i = 0; i < lines.size(); ++i) {
            rows[i + 1].push_back(bare(lines[i].value(column.field)));
        }
    }
    return rows;
}

/// The same cells, ready made, in one ruled format.
void writeBare(const Path& file, const BareRows& rows) {
    lxw_workbook_options rowByRow{.constant_memory = LXW_TRUE};
    lxw_workbook* book = workbook_new_opt(toText(file).c_str(), &rowByRow);
    lxw_worksheet* sheet = workbook_add_worksheet(book, nullptr);
    lxw_format* ruled = workbook_add_format(book);
    format_set_border(ruled, LXW_BORDER_THIN);
    for (lxw_row_t row = 0; row < rows.size(); ++row) {
        for (std::size_t place = 0; place < rows[row].size(); ++place) {
            const BareCell& cell = rows[row][place];
            const auto column = static_cast<lxw_col_t>(place);
            if (const auto* text = std::get_if<std::string>(&cell)) {
                worksheet_write_string(sheet, row, column, text->c_str(), ruled);
            } else {
                worksheet_write_number(sheet, row, column, std::get<double>(cell), ruled);
            }
        }
    }
    workbook_close(book);
}

/// From the lines of the grid until the application has been handed the file.
void ministryExport(benchmark::State& state, const MinistryLayout& (*layoutOf)()) {
    const StandInOffice office;
    const TempFolder folder;
    const WorkbookLayout& workbook = layoutOf().workbook;
    const Rows lines = linesOf(layoutOf(), static_cast<int>(state.range(0)));
    const BareRows cells = bareCellsOf(workbook, lines);
    measureBesideFloor(
        state, {.work = [&] { SpreadsheetApplication::find().value().show(workbook, lines); },
                .floor = [&] { writeBare(folder.pathOf("bare.xlsx"), cells); },
                .limit = lines.size() == 5000 ? 2.0 : 0.0});
}

void sizes(benchmark::internal::Benchmark* benchmark) {
    benchmark->Arg(50)->Arg(500)->Arg(5000)->Apply(turns<7>);
}
BENCHMARK_CAPTURE(ministryExport, before2018, ministryLayoutBefore2018)->Apply(sizes);
BENCHMARK_CAPTURE(ministryExport, from2018, ministryLayoutFrom2018)->Apply(sizes);

}  // namespace
}  // namespace xud
