#pragma once

#include "common/company_record.h"
#include "common/install_tree.h"
#include "payroll/monthly/cycle_tables.h"
#include "platform/values/message.h"

namespace xud {

/// The start of a fiscal year's payroll. It holds the year's tables exclusively while it lives;
/// when one of the three is missing it holds none of them, and refuses.
///
/// Either opening leaves the start month open, the others unprocessed, no month rows and no
/// entries, all or nothing.
class PayrollOpening {
public:
    explicit PayrollOpening(const Folder& yearFolder);

    Date lastDayOfPreviousYear() const;
    /// From the folder that holds the install root, with the system's own separator.
    std::string pathOfPreviousYear() const;

    /// Refuses either kind of opening while a table of the year is missing.
    Refusal missingTable() const;
    /// Rows marked deleted count.
    bool hasMonthRows() const { return tables_ && tables_->lines.storedRowCount() != 0; }

    /// The employees stay, with their balances in favour.
    void openFirstTime(int startMonth);
    /// The employees are replaced by those of the previous year, with the balances that its last
    /// month left. That year is only read, and before anything changes here.
    Refusal openFromPreviousYear(int startMonth);

private:
    std::string previousYear() const;
    /// Throws when a table is missing: an opening checks for that first.
    CycleTables& tables() { return tables_.value(); }
    /// Sets the employees, empties the month rows and opens the start month, in one step.
    void writeOpening(int startMonth, const std::function<void()>& setEmployees);

    Folder folder_;
    std::optional<CycleTables> tables_;
    Table record_;
    Row company_;
};

}  // namespace xud
