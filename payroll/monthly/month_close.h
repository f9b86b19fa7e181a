#pragma once

#include "common/lock_retry.h"
#include "payroll/monthly/cycle_tables.h"
#include "platform/values/message.h"

namespace xud {

bool isOpenMonth(const Table& months, std::int64_t month);

/// Closes that month in one step over the tables of the cycle: in PL_CTRLM the month is closed and
/// the next one opened, in PL_EMPLE balances and UFVs are carried and the month's values reset, and
/// in PL_EMPLM the month's rows become final. Refused unless it is the open one and, when it has
/// employees, computed.
Refusal closeMonth(CycleTables& tables, std::int64_t month, const Waiting& waiting);

}  // namespace xud
