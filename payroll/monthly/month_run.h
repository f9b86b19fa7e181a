#pragma once

#include "payroll/monthly/month_entry.h"

namespace xud {

/// How a run ended. Only `done` has written anything.
struct RunResult {
    enum class Kind {
        done,
        monthNotOpen,
        employeeMissing,  ///< From the grid.
        tooMuchOvertime,
        enteredElsewhere,      ///< By another user, for an employee whom the grid changes too.
        monthStoredElsewhere,  ///< The month's values, by another user's run.
    };

    Kind kind = Kind::done;
    std::int64_t missingCode = 0;
    /// Of the two refusals for what another user stored: the employees as they are stored now,
    /// those whose entries both have changed, or every one.
    Rows storedMeanwhile;
    /// Of `monthStoredElsewhere`: the month's values as the other run stored them.
    std::optional<MonthHeader> storedMonth;
    /// Of a run that is done: the rows of PL_EMPLM that are marked deleted, its own and any left
    /// by an earlier compaction that did not take place.
    std::size_t deletedLines = 0;
};

/// Told how a run goes, once it has passed its checks. Neither may wait for the user.
struct RunProgress {
    std::function<void()> begun = [] {};
    std::function<void(const Row& employee)> reached = [](const Row&) {};
};

/// For what `beginEntry` gave. Stores the UFVs and the entries of the grid, computes every employee
/// and replaces the rows of the open month, all in one step over the tables of the cycle, once
/// every check has passed. Of each employee the run stores the entries that the clerk has changed
/// in the grid, and keeps those that another user has stored since it was filled; where both
/// changed one entry, or another user's run has stored the month's values anew, nothing is stored.
/// After a failure the tables are as they were, and the run can be repeated. An amount too wide for
/// its field throws an `Error` that names the employee, and stores the UFVs and the entries alone,
/// in one step. `filled` learns what the run has stored.
RunResult runMonth(EntryTables& tables, const MonthHeader& header, const Rows& grid,
                   FilledEntries& filled, const Waiting& waiting, const RunProgress& progress = {});

/// For a run refused with `monthStoredElsewhere`, naming the month.
Message monthStoredElsewhere(const std::string& NOM_MES);

/// Removes from PL_EMPLM the rows marked deleted, of which a run has told the number. Does nothing
/// when there are none, or while another user has the table open: a later run removes them then.
void compactLines(const Folder& folder, std::size_t deletedLines);

}  // namespace xud
