#pragma once

#include <optional>
#include <string>
#include <vector>

#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace xud {

/// While it lives, the only program on the search path is one named soffice, which notes what it
/// is asked to open, and temporary files go into a folder of its own: on Linux the exported ones
/// too, which Windows keeps in the user's profile.
class StandInOffice {
public:
    /// On Windows one that is to fail is no program at all, which fails as it starts there without
    /// fail: under Wine an ending status may come later than the export waits for one.
    explicit StandInOffice(int exitStatus = 0);

    void uninstall() const;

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
