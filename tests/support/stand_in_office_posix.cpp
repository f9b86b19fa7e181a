#include "tests/support/stand_in_office.h"

#include <chrono>
#include <thread>

#include "tests/support/outside_reader.h"

namespace xud {

StandInOffice::StandInOffice(int exitStatus)
    : searchPath_("PATH", toText(folder_.path())),
      temporaryFolder_("TMPDIR", toText(folder_.path())) {
    folder_.write("opened", "");
    folder_.write("soffice", R"(#!/bin/sh
[ "$1 $2" = "--calc -n" ] && printf '%s\n' "$3" >>"${0%/*}/opened"
exit )" + std::to_string(exitStatus));
    std::filesystem::permissions(folder_.pathOf("soffice"), std::filesystem::perms::owner_all);
    std::filesystem::create_symlink("/bin/sh", folder_.pathOf("sh"));  // for the outside readers
}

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
