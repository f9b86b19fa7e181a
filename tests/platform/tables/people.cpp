#include "tests/platform/tables/people.h"

#include "tests/support/faulty_file_system.h"

namespace xud {

Row person(std::int64_t numero, const std::string& nombre) {
    Row row(people);
    row.set(NUMERO, numero);
    row.set(NOMBRE, nombre);
    row.set(NOTA, "Nota de " + nombre);
    return row;
}

Rows crowd(int first, int count) {
    Rows rows;
    for (int i = first; i < first + count; ++i) {
        rows.push_back(person(i, std::to_string(i * 7919 % 1009) + " PEÑA " + std::to_string(i)));
    }
    return rows;
}

std::vector<std::string> namesOf(const Rows& rows) {
    std::vector<std::string> names;
    for (const Row& row : rows) names.push_back(row[NOMBRE]);
    return names;
}

std::string contentOf(const Table& table) {
    std::string content = std::to_string(table.storedRowCount()) + " stored\n";
    table.scan([&](const Row& row) {
        content += std::to_string(row[NUMERO]) + '|' + row[NOMBRE] + '|' + row[BASICO].toString() +
                   '|' + row[NOTA] + '\n';
    });
    for (const Tag& tag : people.tags()) {
        for (const Row& row : table.rowsBy(tag.name)) {
            content += std::to_string(row.position()) + ' ';
        }
        content += '\n';
    }
    return content;
}

void commit(Table& table, const std::function<void(Table&)>& writes) {
    TableLock lock = table.tryLock().value();
    writes(table);
    lock.commit();
}

Files filesIn(const Folder& folder) {
    Files files;
    for (const std::string& name : folder.files()) files[name] = folder.read(name);
    return files;
}

void putFiles(const Folder& folder, const Files& files) {
    for (const Path& path : folder.system().list(folder.path())) folder.system().remove(path);
    for (const auto& [name, bytes] : files) {
        folder.system().open(folder.path() / name, OpenMode::create)->write(0, bytes);
    }
}

Folder unflushed(const Folder& folder) {
    static FaultyFileSystem neverArmed;
    return Folder(folder.path(), neverArmed);
}

}  // namespace xud
