#pragma once

#include "payroll/core/context.h"
#include "payroll/exchange/archiver.h"
#include "platform/system/clock.h"

// The backup of a company-year folder, in the order of its steps.

namespace xud {

/// Erases the archive of the earlier backup scheme and empties the suite's two work tables.
void clearBackupLeftovers(const Folder& folder);

/// "PL_011804_211226_143059": the company's code, the year and month in which the fiscal year
/// starts, and the moment of the copy.
std::string archiveName(const Context& context, const Moment& moment);

Folder defaultBackupFolder(const Folder& folder);

/// Copies the company-year record to CN_EMPRESAS, a name that the backup takes.
void copyCompanyRecord(const Folder& folder);

struct Backup {
    std::string name;
    std::optional<Folder> chosenFolder;  ///< Else the default one, which is made if it is missing.
    Waiting waitingForLock;
    Waiting waitingForArchiver;
};

/// Returns when the archive is complete, with every table in it in a whole state. Throws `Error`
/// otherwise, as when someone has a table in exclusive use.
void backUp(const Folder& folder, const Archiver& archiver, const Backup& backup);

}  // namespace xud
