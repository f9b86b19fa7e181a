#pragma once

#include <array>

#include "common/fiscal_year.h"
#include "common/lock_retry.h"
#include "payroll/monthly/cycle_tables.h"
#include "payroll/monthly/month_rows.h"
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

/// Each employee's entries as they were stored when the grid was filled, and as the grid showed
/// them then. Against them a run tells what the clerk has changed since in the grid, and what
/// another user has stored meanwhile.
class FilledEntries {
public:
    /// Where the entries that a run stores for an employee come from.
    enum class Source {
        grid,      ///< Nobody else has stored any since the grid was filled.
        stored,    ///< Another user has, and the clerk has changed none in the grid: they stay.
        conflict,  ///< Both have: the run must not choose between them.
    };

    FilledEntries() = default;
    /// `grid` as filled from `employees`, row for row.
    FilledEntries(const Rows& employees, const Rows& grid);

    /// For an employee as stored now, and the row of the grid with the same code.
    Source sourceOf(const Row& employee, const Row& typed) const;
    /// After a run has stored the grid's entries for this employee, they are the clerk's own.
    void stored(const Row& employee);

private:
    using Entries = std::array<Decimal, std::size(entryFields)>;
    struct Filled {
        Entries stored;
        Entries shown;
    };

    std::unordered_map<std::int64_t, Filled> filled_;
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

}  // namespace xud
