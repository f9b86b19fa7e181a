#pragma once

#include <unordered_map>

#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "platform/tables/table.h"

namespace xud {

/// The three tables that the monthly cycle writes.
struct CycleTables {
    explicit CycleTables(const Folder& folder, Access access = Access::shared)
        : employees(folder, pl_emple::layout(), access),
          lines(folder, pl_emplm::layout(), access),
          months(folder, pl_ctrlm::layout(), access) {}

    /// To be locked and committed together.
    std::vector<Table*> all() { return {&employees, &lines, &months}; }

    Table employees;
    Table lines;
    Table months;
};

/// Balances in favour, by employee code.
using Balances = std::unordered_map<std::int64_t, Money>;

/// The `SIGUIENTE` of each employee's first row among those of PL_EMPLM that the filter takes.
Balances balancesLeftBy(const Table& lines, const RowFilter& filter);
/// Into `SALDO_ANT`. An employee who is not among them keeps it.
void takeBalance(Row& employee, const Balances& balances);

}  // namespace xud
