/*
 * Deletes a company in three stages: its year folders are copied, its rows are flagged, and the
 * originals are erased. The first two run under the register's lock, and an error there ends the
 * deletion before an original is touched. The erasing works through the folders that `copyYears`
 * returned, and compares their files with the copies first. From then on `attempt` gathers errors
 * as text, so that one file that cannot be erased does not stop the others.
 */
#include "launcher/deletion.h"

#include <functional>

#include "common/held_tables.h"
#include "launcher/new_folder.h"
#include "platform/values/text.h"

namespace xud {

using namespace empresas;

namespace {

constexpr auto backupFolder = "BACKUP";

/// A folder of the company, and the one that keeps its files.
struct Keeping {
    Folder original;
    Folder copy;

    Keeping sub(const std::string& name) const {
        const Folder inner = original.sub(name);
        return {inner, copy.sub(inner.name())};
    }
};

void copyFiles(const Keeping& folder, const Waiting& waiting) {
    // Lives until the function returns, and so spans the whole copying.
    const HeldTables held(folder.original, waiting);
    folder.copy.make();
    for (const std::string& leftover : leftoversIn(folder.copy)) folder.copy.erase(leftover);
    for (const std::string& file : folder.original.files()) folder.original.copy(file, folder.copy);
}

/// Returns the folders that it copied, each after those inside it.
std::vector<Keeping> copyYears(const Folder& company, const Rows& years, const Waiting& waiting) {
    // The name depends only on the company's folder, as in "Deled_7-EMPRE", so a second attempt
    // copies into the same folder as the first.
    const Keeping whole{company, company.parent().sub("Deled_" + company.name()).make()};
    std::vector<Keeping> copied;
    for (const Row& row : years) {
        const Keeping year = whole.sub(trimmed(row[SDIR2]));
        copyFiles(year, waiting);
        // The backups go into the list before their year, because `deleteCompany` removes the
        // folders in this order and the inner one has to go first.
        if (const Keeping backups = year.sub(backupFolder); backups.original.exists()) {
            copyFiles(backups, waiting);
            copied.push_back(backups);
        }
        copied.push_back(year);
    }
    return copied;
}

/// Someone who was still at work may have written since the copy was made.
void requireCopy(const Keeping& folder, const std::string& file) {
    // A file that is not there has nothing to lose: `eraseTable` asks for all three names, and a
    // table may lack some of them.
    if (!folder.original.hasFile(file)) return;
    if (folder.copy.hasFile(file) && folder.copy.read(file) == folder.original.read(file)) return;
    throw Error(Error::Kind::inUse, "El archivo " + toText(folder.original.pathOf(file)) +
                                        " cambió después de la copia, y no se borró.");
}

std::array<std::string, 3> filesOfTable(const std::string& table) {
    return {table + ".DBF", table + ".CDX", table + ".FPT"};
}

void eraseTable(const Keeping& folder, const std::string& table) {
    // Opened exclusively before the comparison, so that nobody can write to the table between the
    // comparison and the erasing.
    TableFiles files(folder.original, table, Access::exclusive);
    for (const std::string& file : filesOfTable(table)) requireCopy(folder, file);
    files.erase();
}

void attempt(Remains& remains, const std::function<void()>& step) {
    try {
        step();
    } catch (const Error& error) {
        remains.emplace_back(error.what());
    }
}

/// Erases all that it can, and then throws the first failure.
void eraseFiles(const Keeping& folder) {
    Remains failures;
    std::vector<std::string> others = folder.original.files();
    for (const std::string& table : tablesIn(folder.original)) {
        attempt(failures, [&] { eraseTable(folder, table); });
        for (const std::string& own : filesOfTable(table)) {
            // The names are taken out even when the table could not be erased; otherwise the loop
            // below would go for its files one by one.
            std::erase_if(others, [&](const auto& file) { return equalIgnoringCase(file, own); });
        }
    }
    for (const std::string& file : others) {
        attempt(failures, [&] {
            requireCopy(folder, file);
            folder.original.erase(file);
        });
    }
    // Throwing also keeps `deleteCompany` from trying to remove a folder that still has files in
    // it.
    if (!failures.empty()) throw Error(Error::Kind::system, failures.front());
}

}  // namespace

std::optional<Remains> deleteCompany(CompanyRegister& companies, const std::string& code,
                                     const Waiting& waiting) {
    // The copy is made under the lock too, so that no fiscal year can be added behind its back.
    Table& table = companies.table();
    std::optional<Folder> company;
    std::vector<Keeping> copied;
    writeLocked(table, waiting, [&] {
        const std::optional<Row> title = companies.titleRow(code);
        // Leaves `company` empty, which is how the code after the lock knows that there was
        // nothing to delete.
        if (!title) return;
        company = companies.companyFolder(*title);
        copied = copyYears(*company, companies.liveYears(code), waiting);
        companies.keepFormer();
        table.update(liveRowsOf(code), [](Row& row) { row.set(EMP_DELE, true); });
    });
    if (!company) return std::nullopt;

    Remains remains;
    for (const Keeping& folder : copied) {
        attempt(remains, [&] {
            eraseFiles(folder);
            folder.original.remove();
        });
    }
    // A draft left by an addition that was cut off would otherwise keep the company's folder from
    // being empty.
    attempt(remains, [&] {
        discardLeftoversIn(*company);
        company->remove();
    });
    return remains;
}

}  // namespace xud
