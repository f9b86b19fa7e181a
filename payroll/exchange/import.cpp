#include "payroll/exchange/import.h"

#include <algorithm>

#include "payroll/exchange/tables.h"
#include "platform/tables/table.h"

namespace xud {
namespace {

std::vector<std::string> tablesToImport(const Folder& folder, const Folder& source) {
    std::vector<std::string> names;
    for (const Row& row : Table(folder, pl_dbfs::layout()).rows()) {
        const std::string name = upper(trimmedView(row[pl_dbfs::campo]));
        // By its file, so that a table cut down to nothing is reported and not passed over.
        const bool inBoth = folder.hasFile(name + ".DBF") && source.hasFile(name + ".DBF");
        if (inBoth && std::ranges::count(names, name) == 0) names.push_back(name);
    }
    return names;
}

/// A table in exclusive use with its new rows staged. Unless it is committed, nothing has happened.
/// A table whose last change cannot be undone is replaced all the same: that is how its data are
/// put back.
class Replacement {
public:
    Replacement(const Folder& folder, const Folder& source, const std::string& name)
        : table_(folder, name, Access::replacing), lock_(table_.tryLock().value()) {
        table_.clear();
        Table(source, name, Access::readOnly).scan([this](const Row& old) { append(old); });
    }

    TableLock takeLock() { return std::move(lock_); }

private:
    /// Through a copy, which refuses a damaged source and names it.
    void append(const Row& old) {
        Row row = table_.blankRow();
        row.copyFrom(old);
        table_.append(row);
    }

    Table table_;
    TableLock lock_;
};

}  // namespace

Refusal checkImportSource(const Folder& folder, const std::string& typed) {
    const Folder source = folder.at(typed);
    if (!source.hasFile("pl_emple.DBF")) {
        return Message{
            "NO EXISTEN DATOS DE LA  VERSION  \"PLANILLA DE SUELDOS\"  "
            "(Versión Windows) EN LA RUTA ( " +
                typed + " )",
            "NO EXISTE DATO"};
    }
    if (source.isSameAs(folder)) {
        return Message{"LA RUTA ( " + typed +
                           " ) ES LA DE ESTA MISMA GESTION. INGRESE LA RUTA DEL SISTEMA ANTERIOR ",
                       "RUTA NO VALIDA"};
    }
    return {};
}

void importTables(const Folder& folder, const Folder& source) {
    std::vector<Replacement> replacements;
    for (const std::string& name : tablesToImport(folder, source)) {
        replacements.emplace_back(folder, source, name);
    }
    std::vector<TableLock> locks;
    for (Replacement& replacement : replacements) locks.push_back(replacement.takeLock());
    TablesLock(std::move(locks)).commit();
}

}  // namespace xud
