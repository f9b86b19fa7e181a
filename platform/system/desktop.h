#pragma once

#include <optional>
#include <string>

#include "platform/system/folder.h"
#include "platform/system/process.h"

// What the user's own desktop provides.

namespace xud {

/// The command that opens a file as a new, unsaved workbook, once the file's path is added as its
/// last argument. Nothing when no spreadsheet application is installed.
std::optional<Command> findSpreadsheetApplication();

/// A folder of this computer that no other user can read, made if need be. Throws `Error` when
/// something else has taken its place.
Folder privateFolder(const std::string& name);

}  // namespace xud
