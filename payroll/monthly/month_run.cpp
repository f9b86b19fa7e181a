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

void storeUfvs(Table& months, const MonthHeader& header) {
    months.updateFirst(withStatus(status::open), [&](Row& month) {
        month.set(pl_ctrlm::UFV_INI, header.UFV_INI);
        month.set(pl_ctrlm::UFV_FIN, header.UFV_FIN);
        month.set(pl_ctrlm::NO_ANIO, header.lastDay.year());
    });
}

/// Gives the employees the entries of the grid, but keeps those that another user has stored since
/// it was filled. `typedOnes` are the employees that take the grid's row as it is, by their place
/// and their row of the grid. Not
/// `BASICO`, which the grid only shows: a raise saved since it was filled must not be undone.
using TypedOnes = std::vector<std::pair<std::size_t, const Row*>>;

RunResult enter(Rows& employees, const Rows& grid, const FilledEntries& filled,
                TypedOnes& typedOnes) {
    std::unordered_map<std::int64_t, const Row*> typed;
    for (const Row& row : grid) typed.emplace(row[NUMERO], &row);

    RunResult contested{Kind::enteredElsewhere};
    for (std::size_t place = 0; place < employees.size(); ++place) {
        Row& employee = employees[place];
        const auto found = typed.find(employee[NUMERO]);
        if (found == typed.end()) return {Kind::employeeMissing, employee[NUMERO]};
        FilledRow::Save save = filled.entriesOf(employee, *found->second);
        if (!save.mayStore()) {
            contested.storedMeanwhile.push_back(employee);
            continue;
        }
        if (save.typed == *found->second) {
            typedOnes.emplace_back(place, found->second);
        } else {
            settleEntries(save.typed);
        }
        for (const Field& field : entryFields) employee.setValue(field, save.typed.number(field));
        employee.set(IMP_HRS_X, save.typed[IMP_HRS_X]);
    }
    if (!contested.storedMeanwhile.empty()) return contested;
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
                   FilledEntries& filled, const Waiting& waiting, const RunProgress& progress) {
    const Row parameters = tables.parameters.first().value_or(tables.parameters.blankRow());
    const Rows divisions = tables.divisions.rows();

    TablesLock lock = lockTables(tables.all(), waiting);
    if (!isOpenMonth(tables.months, header.lastDay.month())) return {Kind::monthNotOpen};
    Rows employees = tables.employees.rows();
    const auto monthStored = std::ranges::find_if(employees, [&](const Row& employee) {
        return filled.isMonthStoredElsewhere(employee, header);
    });
    if (monthStored != employees.end()) {
        const Row& stored = *monthStored;
        return {.kind = Kind::monthStoredElsewhere,
                .storedMeanwhile = employees,
                .storedMonth = MonthHeader{{header.lastDay, stored[UFV_INI], stored[UFV_FIN]},
                                           stored[FE_PAGO]}};
    }
    TypedOnes typedOnes;
    if (RunResult refused = enter(employees, grid, filled, typedOnes); refused.kind != Kind::done) {
        return refused;
    }
    storeUfvs(tables.months, header);
    const auto commit = [&](const Rows& stored) {
        lock.commit();
        for (const auto& [place, shown] : typedOnes) filled.refill(stored[place], *shown);
    };

    progress.begun();
    ComputedMonth computed;
    try {
        computed = computeMonth(employees, parameters, divisions, header, progress.reached);
    } catch (const Error&) {
        // What was typed is kept: mending the employee means leaving the screen.
        writeBack(tables.employees, employees);
        commit(employees);
        throw;
    }
    writeBack(tables.employees, computed.employees);
    const std::size_t deletedLines = replaceOpenLines(tables.lines, computed.lines);
    commit(computed.employees);
    return {.deletedLines = deletedLines};
}

Message monthStoredElsewhere(const std::string& NOM_MES) {
    return changedMeanwhile(
        "Las UFV y la Fecha de Pago del mes de " + NOM_MES + " fueron modificadas",
        "Procesar Planilla", "Proceso Mensual ");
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
