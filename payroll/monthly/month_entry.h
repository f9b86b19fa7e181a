#pragma once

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

/// The open month as it is offered to be typed.
struct MonthEntry {
    std::string NOM_MES;
    MonthHeader header;
    Rows rows;  ///< Of `pl_egrf`, in the order of the employee table, which `NRO` keeps.
};

inline const Message noOpenMonth{"Advertencia!!!  No existe Mes Abierto para el Proceso Mensual ",
                                 "Proceso Mensual ", Icon::stop};

/// Nothing when no month is open.
std::optional<MonthEntry> beginEntry(EntryTables& tables, const FiscalYear& year,
                                     const Waiting& waiting);

/// Brings a row of the grid in line with what was typed in it: its Sundays and its overtime pay.
void settleEntries(Row& row);

}  // namespace xud
