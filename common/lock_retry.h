#pragma once

#include <functional>
#include <type_traits>

#include "platform/tables/table.h"

namespace xud {

/// Lets a moment pass while another user holds a lock. A screen shows its wait window meanwhile.
using Waiting = std::function<void()>;

/// The lock retry loop: tries, waits and tries again, without limit.
inline TableLock lockTable(Table& table, const Waiting& waiting) {
    for (;; waiting()) {
        if (std::optional<TableLock> lock = table.tryLock()) return std::move(*lock);
    }
}

/// Locks the table, runs `writes`, commits and unlocks; returns what `writes` returns. If anything
/// throws, nothing has been written. Read inside `writes` whatever they depend on.
template <class Writes>
auto writeLocked(Table& table, const Waiting& waiting, Writes writes) {
    TableLock lock = lockTable(table, waiting);
    if constexpr (std::is_void_v<std::invoke_result_t<Writes>>) {
        writes();
        lock.commit();
    } else {
        auto result = writes();
        lock.commit();
        return result;
    }
}

/// The same for a table opened exclusively, whose lock nobody else can hold.
template <class Writes>
auto writeAlone(Table& table, Writes writes) {
    return writeLocked(
        table, [] {}, writes);
}

}  // namespace xud
