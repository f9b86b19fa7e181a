#pragma once

#include "platform/system/folder.h"
#include "platform/values/message.h"

namespace xud {

/// Why the folder of the path that the user has typed cannot be imported into `folder`.
Refusal checkImportSource(const Folder& folder, const std::string& typed);

/// Replaces the rows of each table that PL_DBFS lists and both folders have with those of `source`,
/// fields by name. Nothing is ever written in `source`.
///
/// The tables are replaced in one step. A table in use, a damaged source, a number too wide or a
/// failure of the disk throws `Error` with nothing changed, and the import can be run again.
void importTables(const Folder& folder, const Folder& source);

}  // namespace xud
