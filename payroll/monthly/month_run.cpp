#include "payroll/monthly/month_run.h"

#include <algorithm>

#include "payroll/core/month_status.h"
#include "payroll/monthly/month_close.h"
#include "platform/values/error.h"

namespace xud {
namespace {

using namespace record;
using Kind = RunResult::Kind;

constexpr int overtimeLimit = 100;

/// Not `BASICO`, which the grid only shows: a raise saved since it was filled must not be undone.
constexpr Field entryFields[] = {DIAS_X_MES, HRS_X_DIA,  NO_HRS_X,   IMP_HRS_X,
                                 BONO_OTRO,  BONO_OTROS, NO_TDOMING, NO_DOMING,
                                 FORMULARIO, OTROD,      OTROSD};

void storeUfvs(Table& months, const MonthHeader& header) {
    months.updateFirst(withStatus(status::open), [&](Row& month) {
        month.set(pl_ctrlm::UFV_INI, header.UFV_INI);
        month.set(pl_ctrlm::UFV_FIN, header.UFV_FIN);
        month.set(pl_ctrlm::NO_ANIO, header.lastDay.year());
    });
}

RunResult enter(Rows& employees, const Rows& grid) {
    std::unordered_map<std::int64_t, const Row*> typed;
    for (const Row& row : grid) typed.emplace(row[NUMERO], &row);

    for (Row& employee : employees) {
        const auto found = typed.find(employee[NUMERO]);
        if (found == typed.end()) return {Kind::employeeMissing, employee[NUMERO]};
        for (const Field& field : entryFields) {
            employee.setValue(field, found->second->number(field));
        }
    }
    const auto isOverLimit = [](const Row& row) { return row[NO_HRS_X] >= overtimeLimit; };
    return {std::ranges::any_of(employees, isOverLimit) ? Kind::tooMuchOvertime : Kind::done};
}

/// `rows` are those of the table, as read under the same lock.
void writeBack(Table& table, TableLock& lock, const Rows& rows) {
    auto next = rows.begin();
    table.updateAll([&](Row& row) { row = *next++; });
    lock.commit();
}

/// The work on PL_EMPLE, in one commit. Leaves in `lines` the rows of the month.
RunResult computeEmployees(EntryTables& tables, const MonthHeader& header, const Rows& grid,
                           const Waiting& waiting, const RunProgress& progress, Rows& lines) {
    const Row parameters = tables.parameters.first().value_or(tables.parameters.blankRow());
    const Rows divisions = tables.divisions.rows();

    TableLock lock = lockTable(tables.employees, waiting);
    Rows employees = tables.employees.rows();
    const RunResult result = enter(employees, grid);
    if (result.kind == Kind::done) {
        progress.begun();
        try {
            auto computed =
                computeMonth(employees, parameters, divisions, header, progress.reached);
            employees = std::move(computed.employees);
            lines = std::move(computed.lines);
        } catch (const Error&) {
            // What was typed is kept: mending the employee means leaving the screen.
            writeBack(tables.employees, lock, employees);
            throw;
        }
    }
    writeBack(tables.employees, lock, employees);
    return result;
}

/// The new rows take the places of the old, which spares the compaction from moving them there.
void replaceOpenLines(Table& table, const Rows& lines) {
    const RowFilter isOpen = withStatus(status::open);
    auto next = lines.begin();
    std::uint32_t lastReplaced = 0;
    const std::size_t oldCount = table.update(isOpen, [&](Row& row) {
        if (next == lines.end()) return;
        lastReplaced = row.position();
        row = table.blankRow();
        row.copyFrom(*next++);
    });
    if (oldCount > lines.size()) {
        table.markDeleted(
            [&](const Row& row) { return row.position() > lastReplaced && isOpen(row); });
    }
    for (; next != lines.end(); ++next) table.append(*next);
}

}  // namespace

RunResult runMonth(EntryTables& tables, const MonthHeader& header, const Rows& grid,
                   const Waiting& waiting, const RunProgress& progress) {
    // The bare lock will do: `beginEntry` left no close half done, and any later one closed this
    // month.
    TableLock turn = lockTable(tables.months, waiting);
    if (!isOpenMonth(tables.months, header.lastDay.month())) return {Kind::monthNotOpen};
    storeUfvs(tables.months, header);
    turn.commit();

    Rows lines;
    const RunResult result = computeEmployees(tables, header, grid, waiting, progress, lines);
    if (result.kind != Kind::done) return result;

    writeLocked(tables.lines, waiting, [&] { replaceOpenLines(tables.lines, lines); });
    return result;
}

void compactLines(const Folder& folder) {
    Table lines(folder, pl_emplm::layout(), Access::exclusive);
    writeAlone(lines, [&] { lines.compact(); });
}

}  // namespace xud
