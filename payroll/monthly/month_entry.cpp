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

/// What the grid shows of the entries that it is filled with, where it does not show them as
/// stored.
void showAsFilled(Row& row, int sundays) {
    row.set(DIAS_X_MES, payroll::daysPaidPerMonth);
    row.set(HRS_X_DIA, payroll::hoursPaidPerDay);
    if (row[SW_SAL_D] == 1 && (row[NO_TDOMING] == 0 || row[NO_TDOMING] > sundays)) {
        row.set(NO_TDOMING, sundays);
    }
}

Rows gridRows(Rows employees, const Rows& divisions, Date lastDay) {
    fillDivisions(employees, divisions);
    Rows rows = copyAs(pl_egrf::layout(), employees);
    numberRows(rows);
    const int sundays = sundaysUpTo(lastDay);
    for (Row& row : rows) showAsFilled(row, sundays);
    return rows;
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
    for (std::size_t i = 0; i < grid.size(); ++i) refill(employees.at(i), grid[i]);
}

FilledRow::Save FilledEntries::entriesOf(const Row& employee, const Row& typed) const {
    const FilledRow* filled = entries_.find(employee[NUMERO]);
    return filled ? filled->against(employee, typed) : FilledRow::Save{typed, {}};
}

bool FilledEntries::isMonthStoredElsewhere(const Row& employee, const MonthHeader& typed) const {
    const FilledRow* filled = month_.find(employee[NUMERO]);
    const bool isTyped = employee[UFV_INI] == typed.UFV_INI && employee[UFV_FIN] == typed.UFV_FIN &&
                         employee[FE_PAGO] == typed.FE_PAGO;
    return filled && !isTyped && filled->isStoredElsewhere(employee);
}

void FilledEntries::refill(const Row& employee, const Row& shown) {
    entries_.fill(employee, shown);
    month_.fill(employee, employee);
}

void FilledEntries::refillMonth(const Rows& employees) {
    for (const Row& employee : employees) month_.fill(employee, employee);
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

void showStored(Rows& grid, FilledEntries& filled, const Rows& stored, Date lastDay) {
    std::unordered_map<std::int64_t, Row*> rows;
    for (Row& row : grid) rows.emplace(row[NUMERO], &row);
    const int sundays = sundaysUpTo(lastDay);
    for (const Row& employee : stored) {
        const auto found = rows.find(employee[NUMERO]);
        if (found == rows.end()) continue;
        Row& row = *found->second;
        for (const Field& field : entryFields) row.setValue(field, employee.value(field));
        showAsFilled(row, sundays);
        settleEntries(row);
        filled.refill(employee, row);
    }
}

}  // namespace xud
