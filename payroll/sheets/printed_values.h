#pragma once

#include <string>

#include "platform/tables/row.h"

// What sheets and slips print of a payroll record where no single field says it.

namespace xud {

/// The number of the identity document with its place of issue: "4567890-1B LP".
std::string documentOf(const Row& row);

/// "I 05/03/2024" for an entry in the row's month, "R 20/03/2024" for a withdrawal, one to a line.
std::string movementsOf(const Row& row);

/// A pension contribution as it was deducted: an "Eventual" row keeps the ones that were not.
Money deducted(const Row& row, const DecimalField& contribution);
/// Without the national solidary contribution.
Money pensionContributionsOf(const Row& row);

// The rest of the total earned and of the total deductions, once the items that have a line of
// their own are taken out. So the lines add up also in an imported row, which may have further
// items.
Money otherPayOf(const Row& row);
Money otherDeductionsOf(const Row& row);

}  // namespace xud
