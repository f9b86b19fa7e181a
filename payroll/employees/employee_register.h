#pragma once

#include <cstdint>
#include <string>

#include "common/lock_retry.h"
#include "platform/values/message.h"

// The master data of the employees. `typed` is a payroll record with what the user has entered; the
// fields that follow from it are worked out here. Every write looks its row up under the lock.

namespace xud {

/// The highest division code that fits the payroll record; PL_DIVI holds higher ones.
inline constexpr int highestEmployeeDivision = 99;

/// One above the highest code of PL_EMPLE and of PL_EMPLM: with the code of someone who has month
/// rows, a newcomer would inherit their tax balance and their aguinaldo months.
std::int64_t nextEmployeeCode(const Table& employees, const Table& months);

/// The start values of the form, with no code and no contribution category.
Row blankEmployee();

/// The surnames and the given names, joined.
std::string fullNameOf(const Row& employee);

Refusal addEmployee(Table& employees, const Row& typed, const Waiting& waiting);
/// Leaves the month's entries and the balance in favour as they are.
Refusal modifyEmployee(Table& employees, const Row& typed, const Waiting& waiting);
/// The employee's month rows stay.
Refusal deleteEmployee(Table& employees, std::int64_t code, const Waiting& waiting);

/// Takes an employee's row of one month in PL_EMPLM.
RowFilter monthRowOf(std::int64_t code, int month, int year);
/// Rewrites the identity and employment data of that row, and no amount.
Refusal correctMonthRow(Table& months, const Row& typed, int month, int year,
                        const Waiting& waiting);

}  // namespace xud
