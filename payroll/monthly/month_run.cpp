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
void writeBack(Table& table, const Rows& rows) {
    auto next = rows.begin();
    table.updateAll([&](Row& row) { row = *next++; });
}

/// The new rows take the places of the old, which spares the compaction from moving them there.
/// Returns how many rows the table then holds marked deleted.
std::size_t replaceOpenLines(Table& table, const Rows& lines) {
    const RowFilter isOpen = withStatus(status::open);
    const std::size_t stored = table.storedRowCount();
    std::size_t live = 0;
    const auto countingLive = [&](const Row& row) {
        ++live;
        return isOpen(row);
    };
    auto next = lines.begin();
    std::uint32_t lastReplaced = 0;
    const std::size_t oldCount = table.update(countingLive, [&](Row& row) {
        if (next == lines.end()) return;
        lastReplaced = row.position();
        row = table.rowFrom(*next++);
    });
    std::size_t marked = 0;
    if (oldCount > lines.size()) {
        marked = table.markDeleted(
            [&](const Row& row) { return row.position() > lastReplaced && isOpen(row); });
    }
    for (; next != lines.end(); ++next) table.append(*next);
    return stored - live + marked;
}

}  // namespace

RunResult runMonth(EntryTables& tables, const MonthHeader& header, const Rows& grid,
                   const Waiting& waiting, const RunProgress& progress) {
    const Row parameters = tables.parameters.first().value_or(tables.parameters.blankRow());
    const Rows divisions = tables.divisions.rows();

    TablesLock lock = lockTables(tables.all(), waiting);
    if (!isOpenMonth(tables.months, header.lastDay.month())) return {Kind::monthNotOpen};
    Rows employees = tables.employees.rows();
    if (const RunResult refused = enter(employees, grid); refused.kind != Kind::done) {
        return refused;
    }
    storeUfvs(tables.months, header);

    progress.begun();
    ComputedMonth computed;
    try {
        computed = computeMonth(employees, parameters, divisions, header, progress.reached);
    } catch (const Error&) {
        // What was typed is kept: mending the employee means leaving the screen.
        writeBack(tables.employees, employees);
        lock.commit();
        throw;
    }
    writeBack(tables.employees, computed.employees);
    const std::size_t deletedLines = replaceOpenLines(tables.lines, computed.lines);
    lock.commit();
    return {.deletedLines = deletedLines};
}

void compactLines(const Folder& folder, std::size_t deletedLines) {
    // Finding that there is nothing to remove would mean reading every row.
    if (deletedLines == 0) return;
    std::optional<Table> lines;
    try {
        lines.emplace(folder, pl_emplm::layout(), Access::exclusive);
    } catch (const Error& error) {
        // The rows stay hidden, and the next run that finds the table free removes them.
        if (error.kind() != Error::Kind::inUse) throw;
        return;
    }
    writeAlone(*lines, [&] { lines->compact(); });
}

}  // namespace xud
