#pragma once

#include "common/lock_retry.h"
#include "payroll/monthly/cycle_tables.h"
#include "platform/values/message.h"

// A close is three commits, of which the first decides it:
//
//   1. PL_CTRLM: the month is closed, and the next one opened;
//   2. PL_EMPLE: balances and UFVs are carried, and the month's values reset;
//   3. PL_EMPLM: the month's rows become final.
//
// One that is cut off after the first shows by rows that are still open in a closed month. A month
// without rows is closed with a small "s" instead, which reads as "S" and becomes one at the end.
// Whoever takes the next turn does what is left, and may be cut off in the same way.

namespace xud {

/// The turn of one user at the monthly cycle: the lock of PL_CTRLM, which is taken before that of
/// any other table. While it is held no other computation or close runs, and none is half done.
class CycleTurn {
public:
    /// Waits for the turn, and finishes a close that was cut off.
    CycleTurn(CycleTables& tables, const Waiting& waiting);

    /// Whether this turn began by finishing the close of that month.
    bool hasFinished(std::int64_t month) const { return finished_ == month; }
    /// Commits what was written in PL_CTRLM. The turn goes on.
    void commit() { lock_.commit(); }

private:
    TableLock lock_;
    std::optional<std::int64_t> finished_;
};

bool isOpenMonth(const Table& months, std::int64_t month);

/// The rows of PL_CTRLM, read in a turn.
Rows settledMonths(CycleTables& tables, const Waiting& waiting);

/// Closes that month. Refused unless it is the open one and, when it has employees, computed.
Refusal closeMonth(CycleTables& tables, std::int64_t month, const Waiting& waiting);

}  // namespace xud
