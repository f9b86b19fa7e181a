#include "tests/support/stand_in_office.h"

#include <chrono>
#include <thread>

#include "tests/support/outside_reader.h"

namespace xud {

std::vector<Path> StandInOffice::opened(std::size_t count) const {
    using namespace std::chrono_literals;
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    for (;; std::this_thread::sleep_for(5ms)) {
        const std::vector<std::string> files = linesOf(folder_.read("opened"));
        if (files.size() >= count || std::chrono::steady_clock::now() > deadline) {
            return {files.begin(), files.end()};
        }
    }
}

std::vector<std::string> cellsOf(const Path& workbook, int row, const std::string& expression) {
    return linesOf(python(R"(
import sys, openpyxl
sheet, = openpyxl.load_workbook(sys.argv[1]).worksheets
for cell in sheet[int(sys.argv[2])]:
    # Neighbouring columns that are alike share one entry.
    column, = [c for c in sheet.column_dimensions.values() if c.min <= cell.column <= c.max]
    print(eval(sys.argv[3]))
)",
                          {toText(workbook), std::to_string(row), expression}));
}

}  // namespace xud
