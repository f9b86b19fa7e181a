#include "payroll/exchange/backup.h"

#include "common/held_tables.h"
#include "payroll/core/tables.h"

namespace xud {
namespace {

std::string twoDigitsEach(std::initializer_list<int> numbers) {
    std::string digits;
    for (const int number : numbers) digits += zeroPadded(number % 100, 2);
    return digits;
}

void copyCompanyName(const Folder& folder, const Waiting& waiting) {
    const std::string name = readCompanyRecord(folder)[empresas::EMPRESA];
    Table settings(folder, cn_codig::layout());
    writeLocked(settings, waiting, [&] {
        settings.updateFirst({}, [&](Row& row) { row.set(cn_codig::EMPRESA, name); });
    });
}

}  // namespace

void clearBackupLeftovers(const Folder& folder) {
    folder.erase("BACKUPX.RAR");
    for (const char* name : {"CN_PDOS", "CN_TDOS"}) {
        if (!Table::exists(folder, name)) continue;
        Table table(folder, name, Access::exclusive);
        writeAlone(table, [&] { table.clear(); });
    }
}

std::string archiveName(const Context& context, const Moment& moment) {
    std::string code = readCompanyRecord(context.folder)[empresas::COD_EMP];
    std::erase(code, ' ');
    const Date start = context.year.fecha_inie;
    const auto& [day, hour, minute, second] = moment;
    return "PL_" + code + twoDigitsEach({start.year(), start.month()}) + '_' +
           twoDigitsEach({day.day(), day.month(), day.year()}) + '_' +
           twoDigitsEach({hour, minute, second});
}

Folder defaultBackupFolder(const Folder& folder) {
    return folder.sub("BACKUP");
}

void copyCompanyRecord(const Folder& folder) {
    const Table record(folder, empresas::recordLayout());
    Table::create(folder, record.layoutAs("CN_EMPRESAS"), record.rows());
}

void backUp(const Folder& folder, const Archiver& archiver, const Backup& backup) {
    const ArchiveOrder order{
        .source = folder,
        .masks = {"CN_*.DBF", "CN_*.CDX", "CN_*.FPT", "PL_*.DBF", "PL_*.CDX"},
        .destination =
            backup.chosenFolder ? *backup.chosenFolder : defaultBackupFolder(folder).make(),
        .name = backup.name,
        .inVolumes = backup.chosenFolder.has_value(),
    };
    copyCompanyName(folder, backup.waitingForLock);
    folder.erase("BACKUPX.RAR");
    folder.erase("BACKUPX.ZIP");

    std::optional<HeldTables> held(std::in_place, folder, backup.waitingForLock);
    if (archiver.needsFilesClosed()) held.reset();
    archiver.pack(order, backup.waitingForArchiver);
}

}  // namespace xud
