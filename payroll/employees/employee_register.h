#pragma once

#include <cstdint>
#include <string>

#include "common/fiscal_year.h"
#include "common/lock_retry.h"
#include "platform/tables/filled_row.h"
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

/// The month in which a withdrawal must fall: the open month, with its calendar year.
struct PayrollMonth {
    /// The end of the form's caption.
    std::string inCaption() const {
        return "  Mes --->  " + std::to_string(month) + "   Año --->  " + std::to_string(year);
    }

    friend bool operator==(const PayrollMonth&, const PayrollMonth&) = default;

    int month = 0;
    int year = 0;
};

/// None while no month is open.
std::optional<PayrollMonth> openPayrollMonth(const Table& statuses, const FiscalYear& year);

/// What the form of an employee was filled with: the row, and the month then open, against which
/// it checked the date of withdrawal.
struct FilledEmployee {
    FilledRow row;
    PayrollMonth period;
};

/// Both refuse while another month is open than that of `filled`, as after another user's close;
/// `statuses` is PL_CTRLM.
SaveRefusal addEmployee(Table& employees, const Table& statuses, const FiscalYear& year,
                        const Row& typed, const FilledEmployee& filled, const Waiting& waiting);
/// Stores what was changed on the form, and keeps what another user stored meanwhile; refuses where
/// both changed a field. Leaves the month's entries and the balance in favour as they are.
SaveRefusal modifyEmployee(Table& employees, const Table& statuses, const FiscalYear& year,
                           const Row& typed, const FilledEmployee& filled, const Waiting& waiting);
/// The employee's month rows stay.
Refusal deleteEmployee(Table& employees, std::int64_t code, const Waiting& waiting);

/// Takes an employee's row of one month in PL_EMPLM.
RowFilter monthRowOf(std::int64_t code, int month, int year);
/// Rewrites the identity and employment data of that row, and no amount, as `modifyEmployee` does.
SaveRefusal correctMonthRow(Table& months, const Row& typed, const FilledRow& filled, int month,
                            int year, const Waiting& waiting);

}  // namespace xud
