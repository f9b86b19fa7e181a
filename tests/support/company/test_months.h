#pragma once

#include "tests/support/company/test_company.h"

// Months that are really computed and closed, through the program's own operations. Add the
// divisions and the employees first. Whatever is refused throws.

namespace xud {

/// The UFV at the end of a day's month in these months: 2.400000 for December 2023, and 0.006125
/// more with each month.
Ufv testUfv(Date day);

/// Computes that month, paid on its last day. If another one is open, that is closed first.
/// `enter` types in each employee's row of the entry grid, which has `NUMERO` and the entries.
void computeTestMonth(const TestCompany& company, int month, const RowChange& enter = {});

/// Computes and closes each of these months in turn: `closeTestMonths(company, {9, 10, 11})`.
void closeTestMonths(const TestCompany& company, const std::vector<int>& months,
                     const RowChange& enter = {});

}  // namespace xud
