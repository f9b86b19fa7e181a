// The promise that a write is all or nothing, tried at every call that changes a file.

#include <future>
#include <set>

#include "tests/platform/tables/index_check.h"
#include "tests/platform/tables/people.h"
#include "tests/support/error_matchers.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using Write = std::function<void(const Folder&)>;

struct Case {
    const char* name;
    Write write;
    std::vector<std::string> missingBefore;
};

void PrintTo(const Case& tried, std::ostream* out) {
    *out << tried.name;
}

Write locked(Access access, const std::function<void(Table&)>& writes) {
    return [=](const Folder& folder) {
        Table table(folder, people, access);
        commit(table, writes);
    };
}

void revise(Row& row) {
    row.set(NUMERO, -row[NUMERO]);
    row.set(NOTA, "Otra nota");
}

void createAnew(const Folder& folder) {
    Table::create(folder, people, crowd(500, 40));
}

const Case cases[] = {
    {"AppendUpdateDelete", locked(Access::shared,
                                  [](Table& table) {
                                      table.append(crowd(500, 60));
                                      table.update(where(NUMERO, 7), revise);
                                      table.markDeleted(where(NUMERO, 80));
                                  })},
    {"UpdateOneRow",
     [](const Folder& folder) { Table(folder, people).tryLockRow(7)->update(revise); }},
    {"Compact", locked(Access::exclusive, &Table::compact)},
    {"ClearAndRefill", locked(Access::exclusive,
                              [](Table& table) {
                                  table.clear();
                                  table.append(crowd(500, 40));
                              })},
    {"RebuildTags", locked(Access::exclusive, &Table::rebuildTags)},
    {"RebuildMissingTags", locked(Access::exclusive, &Table::rebuildTags), {"PEOPLE.CDX"}},
    {"CreateOverOld", createAnew},
    {"CreateOverNone", createAnew, {"PEOPLE.DBF", "PEOPLE.CDX", "PEOPLE.FPT"}},
};

/// Without the empty files that a creation undone may leave, which are no table and no index.
Files withBytes(Files files) {
    std::erase_if(files, [](const auto& file) { return file.second.empty(); });
    return files;
}

std::string stateOf(const Folder& folder, Access access = Access::shared) {
    if (Table::exists(folder, "PEOPLE")) return contentOf(Table(folder, people, access));
    EXPECT_THAT([&] { Table(folder, people, access); },
                failsWith(Error::Kind::missing, "PEOPLE.DBF"));
    return "no table";
}

class Faults : public ::testing::TestWithParam<Case> {
protected:
    Faults() {
        {
            Table table = Table::create(folder, people, crowd(1, 120));
            commit(table, [](Table& all) {
                all.markDeleted([](const Row& row) { return row[NUMERO] % 3 == 0; });
            });
        }
        for (const std::string& name : GetParam().missingBefore) folder.erase(name);
        start = filesIn(folder);
        before = stateOf(folder);
        GetParam().write(folder);
        after = stateOf(folder);
        written = filesIn(folder);
    }

    int sweepWrite(Fault fault, const std::function<void(bool failed)>& check) {
        return sweep(
            fault, [&] { putFiles(folder, start); },
            [&](FileSystem& system) { GetParam().write(Folder(folder.path(), system)); }, check);
    }

    void expectWritable() {
        if (!Table::exists(folder, "PEOPLE")) Table::create(folder, people);
        locked(Access::shared, [](Table& table) { table.append(crowd(900, 30)); })(folder);
        const Table table(folder, people);
        EXPECT_EQ(table.lastBy("numero").value()[NOTA], crowd(929, 1).front()[NOTA]);
        EXPECT_EQ(checkedIndex(folder.read("PEOPLE.CDX"))["NOMBRE"].size(), table.storedRowCount());
        EXPECT_EQ(folder.files().size(), 3u);
    }

    const TempFolder temp;
    const Folder folder = unflushed(temp);
    Files start;
    std::string before;
    std::string after;
    Files written;  ///< as the write leaves them when nothing fails
};

TEST_P(Faults, LeaveTheOldStateOrTheNew) {
    for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
        const int calls = sweepWrite(fault, [&](bool failed) {
            const Files left = filesIn(folder);
            const std::string seen = stateOf(folder, Access::readOnly);
            EXPECT_EQ(stateOf(folder, Access::exclusiveReadOnly), seen);
            EXPECT_TRUE(filesIn(folder) == left) << "a read-only opening wrote";

            EXPECT_EQ(stateOf(folder), seen);
            EXPECT_EQ(seen, failed ? before : after);
            // Not only the same rows: the same bytes, and so the same lengths, which the index's
            // seal must fit to be trusted.
            EXPECT_TRUE(withBytes(filesIn(folder)) == withBytes(failed ? start : written))
                << "left otherwise";
            expectWritable();
        });
        EXPECT_GE(calls, fault == Fault::diskFull ? 2 : 10);
    }
}

TEST_P(Faults, DuringTheRecoveryDoNoHarm) {
    Files halfWritten;  // at the last moment at which the write is still undone
    Files uncut;        // at the first at which it has happened
    sweepWrite(Fault::cutOff, [&](bool) {
        const Files left = filesIn(folder);
        if (!left.contains("PEOPLE.JNL")) return;
        if (left.at("PEOPLE.JNL").starts_with("XUDJNL2F")) halfWritten = left;
        if (left.at("PEOPLE.JNL").starts_with("XUDJNL2V") && uncut.empty()) uncut = left;
    });
    ASSERT_FALSE(halfWritten.empty() || uncut.empty());

    const struct {
        const Files& left;
        const std::string& state;  ///< once recovered, and the files then
        const Files& files;
    } recoveries[] = {{halfWritten, before, start}, {uncut, after, written}};
    for (const auto& recovery : recoveries) {
        for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
            const int calls = sweep(
                fault, [&] { putFiles(folder, recovery.left); },
                [&](FileSystem& system) {
                    TableFiles files(Folder(folder.path(), system), "PEOPLE", Access::shared);
                    const RangeLock gate = files.beginReading();
                },
                [&](bool) {
                    EXPECT_EQ(stateOf(folder), recovery.state);
                    EXPECT_TRUE(withBytes(filesIn(folder)) == withBytes(recovery.files))
                        << "left otherwise";
                    expectWritable();
                });
            EXPECT_EQ(calls == 0, fault == Fault::diskFull) << "recovering needs no free space";
        }
    }
}

/// Knows what a power cut could lose: the files written, and the names made, since their flush.
class FlushWatcher : public FaultyFileSystem {
public:
    std::set<Path> unflushed;

    std::unique_ptr<File> open(const Path& path, OpenMode mode) override {
        if (kindOf(path) == EntryKind::none) unflushed.insert(path.parent_path());
        return std::make_unique<Watched>(*this, path, FaultyFileSystem::open(path, mode));
    }
    void syncFolder(const Path& path) override {
        FaultyFileSystem::syncFolder(path);
        unflushed.erase(path);
    }

private:
    /// The journal and the table's own files never have unflushed changes at the same time.
    void changing(const Path& path) {
        const bool inJournal = path.extension() == ".JNL";
        for (const Path& other : unflushed) {
            const bool isFolder = other == path.parent_path();
            EXPECT_EQ(isFolder || other.extension() == ".JNL", inJournal)
                << path << " is changed before " << other << " is flushed";
        }
        unflushed.insert(path);
    }

    struct Watched : File {
        Watched(FlushWatcher& watcher, Path path, std::unique_ptr<File> real)
            : watcher(watcher), path(std::move(path)), real(std::move(real)) {}

        std::size_t read(std::uint64_t at, std::span<char> into) override {
            return real->read(at, into);
        }
        void write(std::uint64_t at, std::string_view bytes) override {
            watcher.changing(path);
            real->write(at, bytes);
        }
        std::uint64_t size() override { return real->size(); }
        void resize(std::uint64_t size) override {
            watcher.changing(path);
            real->resize(size);
        }
        void sync() override {
            real->sync();
            watcher.unflushed.erase(path);
        }
        bool tryLock(ByteRange range, LockMode mode) override { return real->tryLock(range, mode); }
        void unlock(ByteRange range) noexcept override { real->unlock(range); }

        FlushWatcher& watcher;
        Path path;
        std::unique_ptr<File> real;
    };
};

TEST_P(Faults, EachStepIsOnTheDiskBeforeTheNextBegins) {
    putFiles(folder, start);
    FlushWatcher watcher;
    GetParam().write(Folder(folder.path(), watcher));
    EXPECT_THAT(watcher.unflushed, ::testing::IsEmpty());
}

INSTANTIATE_TEST_SUITE_P(Writes, Faults, ::testing::ValuesIn(cases));

TEST(Erasing, LeavesTheWholeTableOrNone) {
    const TempFolder folder;
    const std::string before = contentOf(Table::create(folder, people, crowd(1, 5)));
    const Files start = filesIn(folder);
    sweep(
        Fault::cutOff, [&] { putFiles(folder, start); },
        [&](FileSystem& system) { Table::erase(Folder(folder.path(), system), "PEOPLE"); },
        [&](bool) {
            EXPECT_THAT(stateOf(folder), ::testing::AnyOf(before, "no table"));
            Table::erase(folder, "PEOPLE");
            EXPECT_THAT(folder.files(), ::testing::IsEmpty());
        });
}

// Commits of several tables as one step.

/// Opens the three tables, has them written, and commits them together.
void writeThree(const Folder& folder, Access access,
                const std::function<void(Table&, Table&, Table&)>& writes) {
    Table first(folder, vecinos, access);
    Table second(folder, people, access);
    Table third(folder, amigos, access);
    std::vector<TableLock> locks;
    for (Table* table : {&first, &second, &third}) locks.push_back(table->tryLock().value());
    TablesLock lock(std::move(locks));
    writes(first, second, third);
    lock.commit();
}

void writeTogether(const Folder& folder) {
    writeThree(folder, Access::shared, [](Table& first, Table& second, Table& third) {
        first.updateAll(revise);
        second.markDeleted(where(NUMERO, 8));
        second.update(where(NUMERO, 7), revise);
        third.append(crowd(500, 200));
    });
}

/// Makes the files of the leader and of a member shorter.
void shortenTogether(const Folder& folder) {
    writeThree(folder, Access::exclusive, [](Table& first, Table& second, Table& third) {
        first.clear();
        first.append(crowd(500, 20));
        second.update(where(NUMERO, 7), revise);
        third.markDeleted([](const Row& row) { return row[NUMERO] % 3 != 0; });
        third.compact();
    });
}

/// The content of each table, read in that order and told in the order of their names.
std::string stateOf(const Folder& folder, const std::vector<const Layout*>& order, Access access) {
    std::map<std::string, std::string> contents;
    for (const Layout* layout : order) {
        contents[layout->name()] = contentOf(Table(folder, *layout, access));
    }
    std::string state;
    for (const auto& [name, content] : contents) state += name + '\n' + content;
    return state;
}

class FaultsTogether : public ::testing::Test {
protected:
    FaultsTogether() {
        for (const Layout* layout : stepOfThree) Table::create(folder, *layout, crowd(1, 60));
        start = filesIn(folder);
        before = stateOf(folder, stepOfThree, Access::readOnly);
    }

    int sweepWrite(Fault fault, const Write& write, const std::function<void(bool failed)>& check) {
        return sweep(
            fault, [&] { putFiles(folder, start); },
            [&](FileSystem& system) { write(Folder(folder.path(), system)); }, check);
    }

    const TempFolder temp;
    const Folder folder = unflushed(temp);
    Files start;
    std::string before;
};

TEST_F(FaultsTogether, LeaveEveryTableOldOrEveryTableNew) {
    const std::vector<const Layout*> lastFirst(stepOfThree.rbegin(), stepOfThree.rend());
    for (const Case& tried : {Case{"Revise", writeTogether}, Case{"Shorten", shortenTogether}}) {
        SCOPED_TRACE(tried.name);
        putFiles(folder, start);
        tried.write(folder);
        const std::string after = stateOf(folder, stepOfThree, Access::readOnly);
        const Files written = filesIn(folder);
        for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
            const int calls = sweepWrite(fault, tried.write, [&](bool failed) {
                const Files left = filesIn(folder);
                // Whichever table is read first, by whatever opening, finds the same state.
                for (const auto* order : {&stepOfThree, &lastFirst}) {
                    putFiles(folder, left);
                    const std::string seen = stateOf(folder, *order, Access::readOnly);
                    EXPECT_TRUE(filesIn(folder) == left) << "a read-only opening wrote";
                    EXPECT_EQ(stateOf(folder, *order, Access::shared), seen);
                    // A failure is told only of a step that did not happen, even where the disk
                    // goes on failing once it has.
                    EXPECT_TRUE(seen == (failed ? before : after));
                }
                // So do readers that know nothing of journals, once a program has started here.
                putFiles(folder, left);
                Table::recoverIn(folder);
                EXPECT_THAT(folder.files("*.JNL"), ::testing::IsEmpty());
                EXPECT_TRUE(withBytes(filesIn(folder)) == withBytes(failed ? start : written))
                    << "left otherwise";
                EXPECT_EQ(stateOf(folder, lastFirst, Access::readOnly),
                          stateOf(folder, lastFirst, Access::shared));

                writeTogether(folder);
                EXPECT_THAT(folder.files("*.JNL"), ::testing::IsEmpty());
            });
            EXPECT_GE(calls, fault == Fault::diskFull ? 2 : 20);
        }
    }
}

TEST_F(FaultsTogether, DuringTheRecoveryDoNoHarm) {
    Files halfWritten;  // at the last moment at which the step is still undone
    sweepWrite(Fault::cutOff, writeTogether, [&](bool) {
        const Files left = filesIn(folder);
        if (left.contains("AMIGOS.JNL") && left.at("AMIGOS.JNL").starts_with("XUDJNL2F")) {
            halfWritten = left;
        }
    });
    ASSERT_TRUE(halfWritten.contains("PEOPLE.JNL") && halfWritten.contains("VECINOS.JNL"));

    for (const Layout* firstRead : {&amigos, &vecinos}) {
        for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
            const int calls = sweep(
                fault, [&] { putFiles(folder, halfWritten); },
                [&](FileSystem& system) {
                    TableFiles files(Folder(folder.path(), system), firstRead->name(),
                                     Access::shared);
                    const RangeLock gate = files.beginReading();
                },
                [&](bool) { EXPECT_TRUE(stateOf(folder, stepOfThree, Access::shared) == before); });
            EXPECT_EQ(calls == 0, fault == Fault::diskFull) << "undoing needs no free space";
        }
    }
}

TEST_F(FaultsTogether, KeepEveryReaderOutUntilTheStepIsWhole) {
    std::vector<std::future<std::string>> reads;
    ChangeWatcher watcher([&] {
        for (const Layout* layout : stepOfThree) {
            for (const Access access : {Access::readOnly, Access::shared}) {
                reads.push_back(std::async(std::launch::async, [&, layout, access] {
                    return contentOf(Table(folder, *layout, access));
                }));
            }
        }
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(200);
        for (const auto& read : reads) {
            EXPECT_EQ(read.wait_until(deadline), std::future_status::timeout);
        }
    });
    putFiles(folder, start);
    writeTogether(Folder(folder.path(), watcher));
    std::string seen;
    for (auto& read : reads) seen += read.get();
    std::string expected;
    for (const Layout* layout : stepOfThree) {
        const std::string content = contentOf(Table(folder, *layout, Access::readOnly));
        expected += content + content;
    }
    EXPECT_TRUE(seen == expected);
}

TEST_F(FaultsTogether, EachStepIsOnTheDiskBeforeTheNextBegins) {
    putFiles(folder, start);
    FlushWatcher watcher;
    writeTogether(Folder(folder.path(), watcher));
    EXPECT_THAT(watcher.unflushed, ::testing::IsEmpty());
}

}  // namespace
}  // namespace xud
