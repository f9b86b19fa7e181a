// One writer of the ledger in the working folder, until it is killed. After each write it makes its
// file ENTRIESn or VISITSn as long as the count that it has just been told is stored. Given
// "together", it writes the two paired tables instead.

#include <thread>

#include "platform/tables/table.h"
#include "tests/platform/tables/ledger.h"

namespace xud::ledger {
namespace {

template <class Try>
auto patiently(Try tryLock) {
    for (;; std::this_thread::sleep_for(std::chrono::milliseconds(1))) {
        if (auto lock = tryLock()) return std::move(*lock);
    }
}

std::int64_t addEntry(Table& table, int writer) {
    TableLock lock = patiently([&] { return table.tryLock(); });
    const auto count = [](Row& row) { row.set(COUNT, row[COUNT] + 1); };
    table.updateFirst(where(WRITER, writer), count);
    table.updateFirst(where(WRITER, writers), count);

    const std::int64_t serial = table.first(where(WRITER, writer)).value()[COUNT];
    Row entry(layout);
    entry.set(WRITER, writer);
    entry.set(SERIAL, serial);
    entry.set(TEXT, textOf(writer, serial));
    table.append(entry);
    lock.commit();
    return serial;
}

std::int64_t addVisit(Table& table, int writer) {
    std::int64_t visits = 0;
    patiently([&] { return table.tryLockRow(writer + 1); }).update([&](Row& row) {
        visits = row[VISITS] + 1;
        row.set(VISITS, visits);
    });
    return visits;
}

/// Makes its file STEPS as long as the count that it has just been told is stored.
void writeTogether() {
    const Folder folder = Folder::current();
    const auto receipt = folder.system().open(folder.pathOf("STEPS"), OpenMode::write);
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    Table first(folder, left);
    Table second(folder, right);
    while (std::chrono::steady_clock::now() < limit) {
        std::vector<TableLock> locks;
        for (Table* table : {&first, &second}) {
            locks.push_back(patiently([&] { return table->tryLock(); }));
            table->updateAll([&](Row& row) {
                row.set(COUNT, row[COUNT] + 1);
                row.set(TEXT, textOf(0, row[COUNT]));
            });
        }
        TablesLock lock(std::move(locks));
        lock.commit();
        receipt->resize(first.first().value()[COUNT]);
    }
}

void run(int writer) {
    const Folder folder = Folder::current();
    const auto receipt = [&](const std::string& name) {
        return folder.system().open(folder.pathOf(name + std::to_string(writer)), OpenMode::write);
    };
    const auto entries = receipt("ENTRIES");
    const auto visits = receipt("VISITS");
    // The limit is for a test that is itself killed before it can kill its writers.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(5);
    for (Table table(folder, layout); std::chrono::steady_clock::now() < limit;) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        entries->resize(addEntry(table, writer));
        visits->resize(addVisit(table, writer));
    }
}

}  // namespace
}  // namespace xud::ledger

int main(int, char** argv) {
    if (std::string_view(argv[1]) == "together") {
        xud::ledger::writeTogether();
    } else {
        xud::ledger::run(std::stoi(argv[1]));
    }
}
