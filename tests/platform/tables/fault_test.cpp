// The promise that a write is all or nothing, tried at every call that changes a file.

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
};

TEST_P(Faults, LeaveTheOldStateOrTheNew) {
    for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
        const int calls = sweepWrite(fault, [&](bool failed) {
            const Files left = filesIn(folder);
            const std::string seen = stateOf(folder, Access::readOnly);
            EXPECT_EQ(stateOf(folder, Access::exclusiveReadOnly), seen);
            EXPECT_TRUE(filesIn(folder) == left) << "a read-only opening wrote";

            EXPECT_EQ(stateOf(folder), seen);
            // Only a program that is killed may be gone before it hears of its success.
            if (fault != Fault::cutOff || seen != after) {
                EXPECT_EQ(seen, failed ? before : after);
            }
            expectWritable();
        });
        EXPECT_GE(calls, fault == Fault::diskFull ? 2 : 10);
    }
}

TEST_P(Faults, DuringTheRecoveryDoNoHarm) {
    Files halfWritten;  // at the last moment at which the write is still undone
    sweepWrite(Fault::cutOff, [&](bool) {
        const Files left = filesIn(folder);
        if (left.contains("PEOPLE.JNL") && left.at("PEOPLE.JNL").starts_with("XUD")) {
            halfWritten = left;
        }
    });
    ASSERT_FALSE(halfWritten.empty());

    for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
        const int calls = sweep(
            fault, [&] { putFiles(folder, halfWritten); },
            [&](FileSystem& system) {
                TableFiles files(Folder(folder.path(), system), "PEOPLE", Access::shared);
                const RangeLock gate = files.beginReading();
            },
            [&](bool) {
                EXPECT_EQ(stateOf(folder), before);
                expectWritable();
            });
        EXPECT_EQ(calls == 0, fault == Fault::diskFull) << "undoing needs no free space";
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

}  // namespace
}  // namespace xud
