#pragma once

#include "common/lock_retry.h"
#include "payroll/monthly/cycle_tables.h"
#include "platform/tables/filled_row.h"

namespace xud {

/// How a save of the balances ended.
struct BalanceSave {
    /// The codes of the employees who have been added since the rows were read.
    std::vector<std::int64_t> added;
    /// As they are stored now, those employees whose balance another user has stored anew while
    /// this one was changed too. Then nothing has been written.
    Rows storedMeanwhile;
};

/// The editing of the employees' balances in favour. Saving writes only those that were changed,
/// so that what a close carried meanwhile stays for the others.
class BalanceEditor {
public:
    BalanceEditor(Folder yearFolder, Waiting waiting);

    /// As they were at the start: code, payroll type, name and balance of every employee,
    /// in the order of the table, which `NRO` keeps.
    const Rows& rows() const { return rows_; }

    /// Writes the balances of `edited` that differ from those with which it was filled, and no
    /// other; or none, where another user has stored one of them anew meanwhile.
    BalanceSave save(const Rows& edited);
    /// After a save that stored nothing: `edited` shows the balances of `stored`, which the next
    /// save takes for those with which it was filled.
    void showStored(Rows& edited, const Rows& stored);

private:
    Folder folder_;
    Waiting waiting_;
    Table employees_;  // kept open, so that nobody replaces the employees meanwhile
    Rows rows_;
    FilledRows filled_{record::NUMERO, {record::SALDO_ANT}};
};

}  // namespace xud
