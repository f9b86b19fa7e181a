#pragma once

#include <memory>
#include <optional>
#include <string>

#include "platform/tables/table_files.h"

namespace xud {

/// Keeps the files of a table whole and unchanged while they are copied or archived: a write that
/// was cut off is undone first, and writers wait as for any lock. The table may be a damaged one.
class TableHold {
public:
    /// Nothing while another opening holds a lock. Throws when the table is in exclusive use.
    static std::optional<TableHold> tryTake(const Folder& folder, const std::string& name) {
        TableHold hold;
        hold.files_ = std::make_unique<TableFiles>(folder, name, Access::shared);
        hold.rows_ = hold.files_->tryLockAllRows();
        if (!hold.rows_) return std::nullopt;
        const RangeLock gate = hold.files_->beginReading();
        return hold;
    }

    TableHold(TableHold&&) noexcept = default;
    TableHold& operator=(TableHold&&) = delete;

private:
    TableHold() = default;

    std::unique_ptr<TableFiles> files_;
    RangeLock rows_;
};

}  // namespace xud
