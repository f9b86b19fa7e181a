#pragma once

#include <array>

#include "common/fiscal_year.h"
#include "common/lock_retry.h"
#include "payroll/monthly/cycle_tables.h"
#include "payroll/monthly/month_rows.h"
#include "platform/tables/filled_row.h"
#include "platform/values/message.h"

namespace xud {

/// What the entry of a month keeps open: the tables of the cycle, and the two that it only reads.
struct EntryTables : CycleTables {
    explicit EntryTables(const Folder& folder)
        : CycleTables(folder),
          parameters(folder, pl_codig::layout()),
          divisions(folder, pl_divi::layout()) {}

    Table parameters;
    Table divisions;
};

/// The rows of the entry grid: some fields of the payroll record, one row per employee.
namespace pl_egrf {
const Layout& layout();
}  // namespace pl_egrf

/// What the grid holds of each employee to be stored by the run: the columns that the clerk types,
/// and those that the screen sets itself. Not `IMP_HRS_X`, which follows from them.
inline constexpr Field entryFields[] = {record::DIAS_X_MES, record::HRS_X_DIA,  record::NO_HRS_X,
                                        record::BONO_OTRO,  record::BONO_OTROS, record::NO_TDOMING,
                                        record::NO_DOMING,  record::FORMULARIO, record::OTROD,
                                        record::OTROSD};

/// What a run stores of the month itself, into every employee: one month is computed with one pair
/// of UFVs and one payment date.
inline constexpr Field monthFields[] = {record::UFV_INI, record::UFV_FIN, record::FE_PAGO};

/// Each employee's entries and the month's values as they were stored when the grid was filled, and
/// as the grid showed them. Against them a run stores what the clerk has changed since in the grid,
/// and keeps what another user has stored meanwhile.
class FilledEntries {
public:
    FilledEntries() = default;
    /// `grid` as filled from `employees`, row for row.
    FilledEntries(const Rows& employees, const Rows& grid);

    /// What a run may store for an employee as stored now, from the row of the grid with the same
    /// code. An employee whom the grid was not filled with takes the grid's row.
    FilledRow::Save entriesOf(const Row& employee, const Row& typed) const;
    /// Whether another user's run has stored the month's values anew in `employee` since the grid
    /// was filled, other than those of `typed`. Every row of the month is computed with them, so a
    /// run must not go on, even where the clerk left them as shown.
    bool isMonthStoredElsewhere(const Row& employee, const MonthHeader& typed) const;

    /// After a run has stored `employee`, or the grid has been made to show what is stored of it:
    /// `shown` is its row of the grid now.
    void refill(const Row& employee, const Row& shown);
    /// After the screen has been made to show the month's values as `employees` hold them.
    void refillMonth(const Rows& employees);

private:
    FilledRows entries_{record::NUMERO, {std::begin(entryFields), std::end(entryFields)}};
    FilledRows month_{record::NUMERO, {std::begin(monthFields), std::end(monthFields)}};
};

/// The open month as it is offered to be typed.
struct MonthEntry {
    std::string NOM_MES;
    MonthHeader header;
    Rows rows;  ///< Of `pl_egrf`, in the order of the employee table, which `NRO` keeps.
    FilledEntries filled;
};

inline const Message noOpenMonth{"Advertencia!!!  No existe Mes Abierto para el Proceso Mensual ",
                                 "Proceso Mensual ", Icon::stop};

/// Nothing when no month is open.
std::optional<MonthEntry> beginEntry(EntryTables& tables, const FiscalYear& year,
                                     const Waiting& waiting);

/// Brings a row of the grid in line with what was typed in it: its Sundays and its overtime pay.
void settleEntries(Row& row);

/// After a run refused for the entries that other users stored meanwhile, so that the next one
/// stores what is then typed: the rows of `grid` show the entries of `stored`, as the grid was
/// filled with them.
void showStored(Rows& grid, FilledEntries& filled, const Rows& stored, Date lastDay);

}  // namespace xud
