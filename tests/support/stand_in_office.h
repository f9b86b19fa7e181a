#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace xud {

/// While it lives, the only program on the search path is a script named soffice, which notes what
/// it is asked to open, and exported files go into a temporary folder of its own.
class StandInOffice {
public:
    explicit StandInOffice(int exitStatus = 0);

    void uninstall() const { folder_.erase("soffice"); }

    /// The files that it was asked to open as new workbooks. Waits for that many.
    std::vector<Path> opened(std::size_t count) const;

private:
    TempFolder folder_;
    ScopedVariable searchPath_;
    ScopedVariable temporaryFolder_;
};

/// What openpyxl finds: one line for each cell of the sheet's row, from 1, as the Python expression
/// gives it from `cell`, `column` (its dimensions) and `sheet`.
std::vector<std::string> cellsOf(const Path& workbook, int row, const std::string& expression);

}  // namespace xud
