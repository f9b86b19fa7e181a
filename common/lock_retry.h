#pragma once

#include <algorithm>
#include <functional>
#include <type_traits>
#include <vector>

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

/// The lock retry loop for several tables, taken one at a time in the order of their names, the
/// same in every program, so that two users never wait for each other in a circle.
inline TablesLock lockTables(std::vector<Table*> tables, const Waiting& waiting) {
    std::ranges::sort(tables, {}, &Table::name);
    std::vector<TableLock> locks;
    for (Table* table : tables) locks.push_back(lockTable(*table, waiting));
    return TablesLock(std::move(locks));
}

/// Runs `writes` and commits under the lock, which then goes; returns what `writes` returns.
template <class Lock, class Writes>
auto commitUnder(Lock lock, Writes writes) {
    if constexpr (std::is_void_v<std::invoke_result_t<Writes>>) {
        writes();
        lock.commit();
    } else {
        auto result = writes();
        lock.commit();
        return result;
    }
}

/// Locks the table, runs `writes`, commits and unlocks; returns what `writes` returns. If anything
/// throws, nothing has been written. Read inside `writes` whatever they depend on.
template <class Writes>
auto writeLocked(Table& table, const Waiting& waiting, Writes writes) {
    return commitUnder(lockTable(table, waiting), writes);
}

/// The same for several tables, which are committed as one step: if anything throws, nothing has
/// been written in any of them.
template <class Writes>
auto writeTogether(std::vector<Table*> tables, const Waiting& waiting, Writes writes) {
    return commitUnder(lockTables(std::move(tables), waiting), writes);
}

/// The same for a table opened exclusively, whose lock nobody else can hold.
template <class Writes>
auto writeAlone(Table& table, Writes writes) {
    return writeLocked(
        table, [] {}, writes);
}

}  // namespace xud
