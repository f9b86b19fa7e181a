#pragma once

#include <string>
#include <vector>

#include "common/lock_retry.h"
#include "platform/tables/table_hold.h"

namespace xud {

/// Keeps every table of a folder whole and unchanged while its files are copied or archived. A
/// write that was cut off is undone first; other users may go on reading, and their writes wait.
class HeldTables {
public:
    /// Waits while a table is locked. Throws when one is in exclusive use or the folder is missing.
    HeldTables(const Folder& folder, const Waiting& waiting);

    /// The names, sorted, of the files directly in the folder, but for the leftovers.
    const std::vector<std::string>& files() const { return files_; }

private:
    bool tryHoldAll(const Folder& folder);

    std::vector<TableHold> holds_;
    std::vector<std::string> files_;
};

/// The names, without extension, of the tables directly in a folder.
std::vector<std::string> tablesIn(const Folder& folder);

/// The journals and half-written passing files that killed programs left in a folder. Once its
/// tables have been recovered they hold nothing of value.
std::vector<std::string> leftoversIn(const Folder& folder);

}  // namespace xud
