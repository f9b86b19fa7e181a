#pragma once

#include <optional>
#include <string>

#include "platform/tables/table.h"

namespace xud {

/// Writes the text files that the tax administration's software imports. While it lives it holds
/// the employees, their months, the company record and its own work table exclusively.
///
/// A file replaces an earlier one only once it is whole; every failure throws `Error`.
class TaxFiles {
public:
    explicit TaxFiles(Folder yearFolder);

    /// The employer's NIT; 0 when none is recorded.
    std::int64_t nit() const;

    /// The permanent employees who earned enough in that month to be declared, as `pl_total` rows
    /// with their amounts in whole Bolivianos.
    Rows rcIvaSelection(int month) const;
    void writeRcIvaFile(int month, const Folder& destination) const;

    /// The path of the dependents file, without its drive, if one has been written before.
    std::optional<std::string> earlierDependentsFile() const;
    /// Of the permanent employees who were paid in that month, whom it marks in PL_EMPLE.
    void writeDependentsFile(int month);

private:
    /// EXP_DEP, which is on the disk only for as long as this lives.
    struct WorkTable {
        explicit WorkTable(Folder yearFolder);
        ~WorkTable();

        Folder folder;
        std::optional<Table> table;
    };

    void markDependents(int month);

    Folder folder_;
    WorkTable dependents_;
    Table employees_;
    Table company_;
    Table months_;
};

}  // namespace xud
