#include "payroll/monthly/month_entry.h"

#include <algorithm>

#include "payroll/core/month_status.h"
#include "payroll/employees/employee_list.h"

namespace xud {
namespace {

using namespace record;

int sundaysUpTo(Date lastDay) {
    int sundays = 0;
    for (int back = 0; back < lastDay.day(); ++back) {
        if (lastDay.plusDays(-back).isSunday()) ++sundays;
    }
    return sundays;
}

Rows gridRows(Rows employees, const Rows& divisions, Date lastDay) {
    fillDivisions(employees, divisions);
    Rows rows = copyAs(pl_egrf::layout(), employees);
    numberRows(rows);
    const int sundays = sundaysUpTo(lastDay);
    for (Row& row : rows) {
        row.set(DIAS_X_MES, payroll::daysPaidPerMonth);
        row.set(HRS_X_DIA, payroll::hoursPaidPerDay);
        if (row[SW_SAL_D] == 1 && (row[NO_TDOMING] == 0 || row[NO_TDOMING] > sundays)) {
            row.set(NO_TDOMING, sundays);
        }
    }
    return rows;
}

std::array<Decimal, std::size(entryFields)> entriesOf(const Row& row) {
    std::array<Decimal, std::size(entryFields)> entries;
    for (std::size_t i = 0; i < entries.size(); ++i) entries[i] = row.number(entryFields[i]);
    return entries;
}

/// From the row that comes first in the order of the divisions.
MonthHeader proposedHeader(const Rows& rows, Date lastDay) {
    if (rows.empty()) return {{lastDay}, lastDay};
    const Row& first = *std::ranges::min_element(
        rows, {}, [](const Row& row) { return std::pair(row[NO_ORDEN], row[CATEGORIA]); });
    return {{lastDay, first[UFV_INI], first[UFV_FIN]}, std::max(lastDay, first[FE_PAGO])};
}

}  // namespace

const Layout& pl_egrf::layout() {
    static const Layout declared("PL_EGRFY", {NUMERO,     TextField("NOMBRE", 35),
                                              DIAS_X_MES, HRS_X_DIA,
                                              BASICO,     WholeField("NO_HRS_X", 3),
                                              IMP_HRS_X,  BONO_OTRO,
                                              NO_TDOMING, NO_DOMING,
                                              BONO_OTROS, FORMULARIO,
                                              OTROD,      OTROSD,
                                              UFV_INI,    UFV_FIN,
                                              FE_PAGO,    NO_ORDEN,
                                              CATEGORIA,  SW_SAL_D,
                                              NRO});
    return declared;
}

FilledEntries::FilledEntries(const Rows& employees, const Rows& grid) {
    filled_.reserve(grid.size());
    for (std::size_t i = 0; i < grid.size(); ++i) {
        filled_.emplace(grid[i][NUMERO], Filled{entriesOf(employees.at(i)), entriesOf(grid[i])});
    }
}

FilledEntries::Source FilledEntries::sourceOf(const Row& employee, const Row& typed) const {
    const auto found = filled_.find(employee[NUMERO]);
    if (found == filled_.end()) return Source::grid;
    const Filled& then = found->second;
    // What another user's run stores as this screen has set it too, such as the days of the month,
    // is no entry of theirs.
    bool isStoredElsewhere = false;
    for (std::size_t i = 0; i < std::size(entryFields) && !isStoredElsewhere; ++i) {
        const Decimal now = employee.number(entryFields[i]);
        isStoredElsewhere = now != then.stored[i] && now != then.shown[i];
    }
    if (!isStoredElsewhere) return Source::grid;
    return entriesOf(typed) == then.shown ? Source::stored : Source::conflict;
}

void FilledEntries::stored(const Row& employee) {
    const auto found = filled_.find(employee[NUMERO]);
    if (found != filled_.end()) found->second.stored = entriesOf(employee);
}

std::optional<MonthEntry> beginEntry(EntryTables& tables, const FiscalYear& year,
                                     const Waiting& waiting) {
    // Every run and close takes this lock first, so none comes between the two reads.
    const TableLock turn = lockTable(tables.months, waiting);
    const std::optional<Row> month = openMonthOf(tables.months);
    if (!month) return std::nullopt;

    const Date lastDay = year.DD_MM_AAAA(static_cast<int>((*month)[pl_ctrlm::NO_MES]));
    const Rows employees = tables.employees.rows();
    Rows rows = gridRows(employees, tables.divisions.rows(), lastDay);
    FilledEntries filled(employees, rows);
    return MonthEntry{trimmed((*month)[pl_ctrlm::NOM_MES]), proposedHeader(rows, lastDay),
                      std::move(rows), std::move(filled)};
}

void settleEntries(Row& row) {
    if (row[SW_SAL_D] != 1) row.set(NO_DOMING, 0);
    row.set(IMP_HRS_X, payroll::overtimePay(row[BASICO], row[NO_HRS_X]));
}

}  // namespace xud
