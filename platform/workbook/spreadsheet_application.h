#pragma once

#include <optional>

#include "platform/system/process.h"
#include "platform/workbook/workbook.h"

namespace xud {

/// The desktop's spreadsheet application.
class SpreadsheetApplication {
public:
    /// Nothing when none is installed.
    static std::optional<SpreadsheetApplication> find();

    /// Leaves the rows open in the application as a new workbook, for the user to save. They travel
    /// in a file that only the user can read, which a later call clears away. Throws `Error` when
    /// the file cannot be written or the application fails as it starts.
    void show(const WorkbookLayout& layout, const Rows& rows) const;

private:
    explicit SpreadsheetApplication(Command command) : command_(std::move(command)) {}

    Command command_;
};

}  // namespace xud
