#pragma once

#include "common/lock_retry.h"

namespace xud {

/// Makes a table's index file anew, whatever state it is in. Throws when the table is missing or
/// somebody has it open.
inline void rebuildIndex(const Folder& yearFolder, const Layout& layout) {
    Table table(yearFolder, layout, Access::exclusive);
    writeAlone(table, [&] { table.rebuildTags(); });
}

}  // namespace xud
