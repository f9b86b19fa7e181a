#pragma once

#include "platform/tables/table.h"

namespace xud {

/// The scratch rows of a list of employees. The fields bear the names of the payroll record's.
namespace pl_empley {
const Layout& layout();
}  // namespace pl_empley

/// The line of the list for a payroll record, with its identity number and its "P" or "E".
Row listLineOf(const Row& payrollRecord);
/// In the order given.
Rows listLinesOf(const Rows& payrollRecords);

/// Gives each row the `NOM_DIVI` and `NO_ORDEN` of its division among the rows of PL_DIVI. A row
/// whose division is not among them keeps its own.
void fillDivisions(Rows& rows, const Rows& divisions);

/// Sets `NRO` to 1, 2, 3... by division print order and then by category. The rows stay in place.
void numberInPrintOrder(Rows& rows);

/// Every employee of PL_EMPLE, by division print order and then by category.
Rows listOfEmployees(const Table& employees, const Table& divisions);

}  // namespace xud
