#pragma once

#include <map>
#include <string>

#include "payroll/monthly/cycle_tables.h"
#include "tests/support/faulty_file_system.h"

namespace xud {

/// Every file of a folder with its bytes: to compare, or to go back to.
struct FolderState {
    explicit FolderState(const Folder& folder) {
        for (const std::string& name : folder.files()) files[name] = folder.read(name);
    }

    void restoreIn(const Folder& target) const {
        const Folder folder(target.path(), withoutFlushes());
        for (const std::string& name : folder.files()) {
            if (!files.contains(name)) folder.erase(name);
        }
        for (const auto& [name, bytes] : files) {
            if (!folder.hasFile(name) || folder.read(name) != bytes) folder.write(name, bytes);
        }
    }

    bool operator==(const FolderState&) const = default;

    std::map<std::string, std::string> files;
};

/// What the three tables of the cycle hold.
struct CycleState {
    explicit CycleState(const Folder& folder) {
        const CycleTables tables(Folder(folder.path(), withoutFlushes()));
        employees = tables.employees.rows();
        lines = tables.lines.rows();
        months = tables.months.rows();
    }

    /// One letter for each month: "SSPNNNNNNNNN".
    std::string statuses() const {
        std::string letters;
        for (const Row& month : months) letters += month[pl_ctrlm::PROCESADO];
        return letters;
    }

    bool operator==(const CycleState&) const = default;

    Rows employees;
    Rows lines;
    Rows months;
};

}  // namespace xud
