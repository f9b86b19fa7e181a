#pragma once

#include "common/lock_retry.h"
#include "payroll/monthly/cycle_tables.h"

namespace xud {

/// The editing of the employees' balances in favour. Saving writes only those that were changed,
/// so that what a close carried meanwhile stays for the others.
class BalanceEditor {
public:
    BalanceEditor(Folder yearFolder, Waiting waiting);

    /// As they were at the start: code, payroll type, name and balance of every employee,
    /// in the order of the table, which `NRO` keeps.
    const Rows& rows() const { return rows_; }

    /// Writes the balances that differ from those of `rows()`, and no other. Returns the codes of
    /// the employees who have been added since.
    std::vector<std::int64_t> save(const Rows& edited);

private:
    Folder folder_;
    Waiting waiting_;
    Table employees_;  // kept open, so that nobody replaces the employees meanwhile
    Rows rows_;
};

}  // namespace xud
