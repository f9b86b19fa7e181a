#pragma once

#include <string>
#include <vector>

#include "platform/tables/table.h"

namespace xud {

/// The choices for one field of the payroll record. Entries are numbered from 1, and 0 is none.
struct CodeList {
    struct Entry {
        std::string caption;
        Value stored;
    };

    std::vector<std::string> captions() const;
    int entryOf(const Row& employee) const;
    /// No entry empties the field.
    void store(int entry, Row& employee) const;

    Field field;
    std::vector<Entry> entries;
    int otherwise = 0;  ///< The entry shown for a value that no entry stores.
};

namespace codes {

CodeList payrollTypes();
CodeList documentTypes();
CodeList issuingPlaces();
CodeList labourClasses();
CodeList contractModalities();
CodeList withdrawalReasons();
CodeList healthFunds();

// Two options each; whatever is not the first counts as the second.
CodeList sexes();
CodeList pensionFunds();
CodeList contractTypes();
CodeList retired();
CodeList contributes();
CodeList disabled();
CodeList tutor();
CodeList manualWorker();

// The rows of PL_DIVI and of CN_SUCUR by their code. An unknown code shows the first.
CodeList divisions(const Table& table);
CodeList branches(const Table& table);

}  // namespace codes
}  // namespace xud
