#include <gmock/gmock.h>

#include <array>
#include <random>
#include <thread>

#include "platform/tables/table.h"
#include "tests/platform/tables/index_check.h"
#include "tests/platform/tables/ledger.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_child.h"

namespace xud::ledger {
namespace {

class Sharing : public ::testing::Test {
public:
    Sharing() {
        Rows counters(writers + 1, Row(layout));
        for (int i = 0; i <= writers; ++i) {
            counters[i].set(WRITER, i);
            folder.write("ENTRIES" + std::to_string(i), "");
            folder.write("VISITS" + std::to_string(i), "");
        }
        Table::create(folder, layout, counters);
    }

    ~Sharing() override {
        for (auto& program : programs) {
            if (!program) continue;
            program->kill();
            program->wait();
        }
    }

protected:
    std::int64_t acknowledged(const std::string& what, int writer) const {
        return std::ssize(folder.read(what + std::to_string(writer)));
    }

    void start(int writer) {
        programs[writer].emplace(Command{testChild(), {std::to_string(writer)}, folder.path()});
    }

    /// The one write that a killed program had not yet acknowledged may be stored or not.
    void killAndCheck(int writer) {
        EXPECT_FALSE(programs[writer]->status()) << "a writer ended by itself";
        programs[writer]->kill();
        programs[writer]->wait();
        const Row counter =
            Table(folder, layout, Access::readOnly).first(where(WRITER, writer)).value();
        for (const auto& [name, field] : {std::pair{"ENTRIES", COUNT}, {"VISITS", VISITS}}) {
            EXPECT_THAT(counter[field] - acknowledged(name, writer), ::testing::AnyOf(0, 1));
            folder.write(name + std::to_string(writer), std::string(counter[field], '\0'));
        }
    }

    /// Returns the number of entries.
    static std::int64_t checkWhole(const Table& table) {
        const Rows rows = table.rowsBy("entry");
        std::array<std::int64_t, writers + 1> counted{};
        std::array<std::int64_t, writers + 1> found{};
        for (const Row& row : rows) {
            if (row[SERIAL] == 0) {
                counted.at(row[WRITER]) = row[COUNT];
                continue;
            }
            EXPECT_EQ(row[SERIAL], ++found.at(row[WRITER]));
            EXPECT_EQ(row[TEXT], textOf(row[WRITER], row[SERIAL]));
            ++found.back();
        }
        EXPECT_EQ(found, counted);
        return found.back();
    }

    const TempFolder folder;
    std::array<std::optional<Process>, writers> programs;
};

TEST_F(Sharing, EightWritersLoseAndDoubleNothingWhileSomeAreKilled) {
    const Table reader(folder, layout, Access::readOnly);
    const Table recoveringReader(folder, layout);
    for (int writer = 0; writer < writers; ++writer) start(writer);

    std::mt19937 random(1);
    const auto pause = [&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(random() % 4));
    };
    for (int kill = 0; kill < 4 * writers && !HasFailure(); ++kill) {
        // A writer that has just stored an entry is about to write again.
        const int writer = kill % writers;
        const std::int64_t entries = acknowledged("ENTRIES", writer);
        for (; acknowledged("ENTRIES", writer) == entries && !programs[writer]->status(); pause()) {
            if (random() % 8 == 0) checkWhole(random() % 2 == 0 ? reader : recoveringReader);
        }
        pause();
        killAndCheck(writer);
        start(writer);
    }
    for (int writer = 0; writer < writers; ++writer) killAndCheck(writer);

    const std::int64_t entries = checkWhole(recoveringReader);
    EXPECT_GE(entries, 4 * writers);
    EXPECT_EQ(reader.storedRowCount(), entries + writers + 1);
    EXPECT_EQ(checkedIndex(folder.read("LEDGER.CDX"))["COUNT"].size(), reader.storedRowCount());
    EXPECT_TRUE(Table(folder, layout).tryLock()) << "a lock outlived its program";
}

/// The count that every row of the table holds.
std::int64_t countIn(const Table& table) {
    const Rows rows = table.rows();
    EXPECT_EQ(rows.size(), std::size_t{pairedRows});
    for (const Row& row : rows) EXPECT_EQ(row[COUNT], rows.front()[COUNT]);
    return rows.front()[COUNT];
}

TEST(SharingTogether, AStepIsSeenInBothTablesOrInNeitherWhileItsWriterIsKilled) {
    const TempFolder folder;
    for (const Layout* layout : {&left, &right}) {
        Table::create(folder, *layout, Rows(pairedRows, Row(*layout)));
    }
    folder.write("STEPS", "");
    const Table readers[][2] = {
        {{folder, left, Access::readOnly}, {folder, right, Access::readOnly}},
        {{folder, left}, {folder, right}}};

    std::mt19937 random(1);
    int crossed = 0;
    // Unless a step came between the two readings of the left, the right was read between the
    // same steps.
    const auto read = [&] {
        const auto& [first, second] = readers[random() % 2];
        const std::int64_t before = countIn(first);
        const std::int64_t seen = countIn(second);
        if (countIn(first) == before) {
            EXPECT_EQ(seen, before);
        } else {
            ++crossed;
        }
    };
    for (int kill = 0; kill < 20 && !::testing::Test::HasFailure(); ++kill) {
        Process writer(Command{testChild(), {"together"}, folder.path()});
        // Once it has made a step, it is killed in the middle of another or between two.
        const std::int64_t told = std::ssize(folder.read("STEPS"));
        while (std::ssize(folder.read("STEPS")) == told && !writer.status()) read();
        const auto until =
            std::chrono::steady_clock::now() + std::chrono::milliseconds(random() % 20);
        while (std::chrono::steady_clock::now() < until) read();
        EXPECT_FALSE(writer.status()) << "the writer ended by itself";
        writer.kill();
        writer.wait();
        const std::int64_t acknowledged = std::ssize(folder.read("STEPS"));
        const std::int64_t stored = countIn(readers[kill % 2][1]);
        EXPECT_EQ(countIn(readers[kill % 2][0]), stored);
        EXPECT_THAT(stored - acknowledged, ::testing::AnyOf(0, 1));
        folder.write("STEPS", std::string(static_cast<std::size_t>(stored), '\0'));
    }
    EXPECT_GT(countIn(readers[1][0]), 20);
    EXPECT_GT(crossed, 0) << "no step was ever seen under way";
}

}  // namespace
}  // namespace xud::ledger
