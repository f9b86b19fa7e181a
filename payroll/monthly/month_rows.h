#pragma once

#include "platform/values/message.h"

#include <functional>

#include "payroll/monthly/payroll_line.h"
#include "platform/tables/scratch.h"

// Between the payroll record and the computation: what is read from a row, and what is written.

namespace xud {

/// What is the same for every employee in one computation.
struct MonthHeader : payroll::Month {
    Date FE_PAGO;
};

struct ComputedMonth {
    Rows employees;  ///< With their earnings and the month's header, in the order given.
    Rows lines;      ///< The rows for PL_EMPLM, numbered, in that same order.
};

/// `employees` hold the month's entries; `parameters` is the row of PL_CODIG. An amount that cannot
/// be read, or does not fit its field, throws an `Error` that names the employee.
ComputedMonth computeMonth(Rows employees, const Row& parameters, const Rows& divisions,
                           const MonthHeader& month,
                           const std::function<void(const Row&)>& reached);

/// `NRO` becomes 1, 2, 3 and so on.
void numberRows(Rows& rows);

/// Sets to 0 the RC-IVA columns that the computation works out, from `DOSMIN` on.
void clearTaxResults(Row& employee);

/// "12-PEÑA MAMANI ANA"
std::string codeAndName(const Row& employee);
/// The refusal of a save of a grid for what other users stored meanwhile of these employees, whom
/// it names; pressing `press` again stores what the grid then holds.
Message enteredElsewhere(const Rows& employees, const std::string& press, const std::string& title);

}  // namespace xud
