#include <random>

#include "platform/tables/bytes.h"
#include "tests/platform/tables/index_check.h"
#include "tests/platform/tables/people.h"
#include "tests/support/error_matchers.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using ::testing::HasSubstr;

class Damage : public ::testing::Test {
protected:
    Damage() : content(contentOf(Table::create(folder, people, crowd(1, 150)))) {}

    void spoil(const std::string& name, const std::function<void(std::string&)>& how) {
        Files files = sound;
        how(files.at(name));
        putFiles(folder, files);
    }

    void write(const std::function<void(Table&)>& writes) {
        Table table(folder, people, Access::exclusive);
        commit(table, writes);
    }

    static void appendSome(Table& table) { table.append(crowd(200, 20)); }

    /// Whatever the files hold, each use works or throws an error that names the table, and a write
    /// that fails changes nothing. Returns the number of those that failed.
    int useInEveryWay() {
        const std::function<void()> uses[] = {
            [&] { contentOf(Table(folder, people, Access::readOnly)); },
            [&] {
                const Table table(folder, "PEOPLE");
                table.first().value_or(table.blankRow()).verify();
                for (const Tag& tag : table.tags()) table.lastBy(tag.name);
                table.seek(firstTag, 75);
            },
            [&] { write(appendSome); },
            [&] {
                write([](Table& table) {
                    table.update([](const Row& row) { return row.position() % 16 == 0; },
                                 [](Row& row) { row.copyFrom(person(-1, "OTRO")); });
                    table.markDeleted(where(NUMERO, 5));
                });
            },
            [&] { write(&Table::compact); },
        };
        int failures = 0;
        for (const auto& use : uses) {
            const Files before = filesIn(folder);
            try {
                use();
            } catch (const Error& error) {
                ++failures;
                EXPECT_THAT(error.what(), HasSubstr("PEOPLE."));
                EXPECT_TRUE(filesIn(folder) == before) << error.what();
            }
        }
        return failures;
    }

    const TempFolder temp;
    const Folder folder = unflushed(temp);
    const std::string content;
    const Files sound = filesIn(folder);
};

class Mutations : public Damage, public ::testing::WithParamInterface<std::string> {};

TEST_P(Mutations, GiveOnlyErrors) {
    std::mt19937 random(1);
    int failures = 0;
    for (int round = 0; round < 250 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        spoil("PEOPLE." + GetParam(), [&](std::string& bytes) {
            for (auto count = 1 + random() % 3; count > 0; --count) {
                // Most of what steers the reading lies at the start of the file or of a page.
                const std::size_t anywhere = random() % (bytes.size() - 4);
                const std::size_t near = random() % 32;
                const std::size_t places[] = {anywhere, anywhere % 160, near / 4,
                                              std::min(anywhere, anywhere / 512 * 512 + near)};
                const std::uint64_t values[] = {random(), 0, 0xFFFFFFFF, random() % 16 * 512};
                const std::size_t place = places[random() % 4];
                const std::size_t width = random() % 3 == 0 ? 4 : 1;
                putLittleEndian(bytes, place, width, values[random() % 4]);
            }
        });
        failures += useInEveryWay();
    }
    EXPECT_GT(failures, 50);
}

INSTANTIATE_TEST_SUITE_P(Files, Mutations, ::testing::Values("DBF", "CDX", "FPT"));

TEST_F(Damage, ATruncatedFileIsNamedAndNotWrittenOn) {
    for (const std::string name : {"PEOPLE.DBF", "PEOPLE.FPT"}) {
        for (std::size_t size = 1; size + 33 < sound.at(name).size(); size += 1 + size / 4) {
            SCOPED_TRACE(name + " cut to " + std::to_string(size));
            spoil(name, [&](std::string& bytes) { bytes.resize(size); });
            const Files before = filesIn(folder);
            EXPECT_THAT([&] { Table(folder, people).rows(); },
                        failsWith(Error::Kind::damaged, name));
            EXPECT_THAT([&] { write(appendSome); }, failsWith(Error::Kind::damaged, name));
            EXPECT_TRUE(filesIn(folder) == before);
        }
    }
}

TEST_F(Damage, AFieldCopiedOutOfItsTableIsNamedByThatTable) {
    spoil("PEOPLE.DBF", [](std::string& bytes) {
        // The last digit of the first row's NUMERO, right after its deletion mark.
        bytes[littleEndianAt(bytes, 8, 2) + NUMERO.width()] = 'X';
    });
    const Rows rows = Table(folder, people).rows();
    const Layout scratch("SCRATCH", {NUMERO, NOMBRE, BASICO, NOTA});

    const std::pair<const char*, std::function<void()>> copies[] = {
        {"alike", [&] { copyAs(scratch, rows).front()[NUMERO]; }},
        {"by name",
         [&] {
             copyAs(Layout("SCRATCH", {NOMBRE, NUMERO}), rows).front()[NUMERO];
         }},
        {"into a row", [&] { Row(scratch).copyFrom(rows.front()); }},
    };
    for (const auto& [how, copy] : copies) {
        EXPECT_THAT(copy,
                    failsWith(Error::Kind::damaged, "PEOPLE.DBF está dañada: el campo NUMERO"))
            << how;
    }
    EXPECT_EQ(copyAs(Layout("SCRATCH", {NOMBRE}), rows).size(), 150u);
}

TEST_F(Damage, ACountThatIsTooLowCostsNoRowAndNoMemo) {
    spoil("PEOPLE.DBF", [](std::string& bytes) { putLittleEndian(bytes, 4, 4, 149); });
    EXPECT_THAT([&] { write(appendSome); }, failsWith(Error::Kind::damaged, "PEOPLE.DBF"));

    spoil("PEOPLE.FPT", [](std::string& bytes) { putBigEndian(bytes, 0, 4, 20); });
    write(appendSome);
    Rows rows = Table(folder, people).rows();
    rows.erase(rows.begin() + 150, rows.end());
    EXPECT_TRUE(rows == crowd(1, 150));
}

TEST_F(Damage, ATruncatedIndexIsNeverBuiltOn) {
    for (std::size_t size = 0; size < sound.at("PEOPLE.CDX").size(); size += 256) {
        SCOPED_TRACE("cut to " + std::to_string(size));
        spoil("PEOPLE.CDX", [&](std::string& bytes) { bytes.resize(size); });
        try {
            write([](Table& table) { table.append(person(0, "")); });
        } catch (const Error& error) {
            EXPECT_THAT(error.what(), HasSubstr("PEOPLE.CDX"));
            continue;
        }
        EXPECT_EQ(checkedIndex(folder.read("PEOPLE.CDX"))["NOMBRE"].size(), 151u);
    }
}

TEST_F(Damage, NoIndexPreventsItsOwnRebuilding) {
    std::mt19937 random(1);
    for (int round = 0; round < 60 && !HasFailure(); ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        spoil("PEOPLE.CDX", [&](std::string& bytes) {
            for (int i = 0; i < round * round; ++i) {
                char& byte = bytes[random() % bytes.size()];
                byte = static_cast<char>(random());
            }
            if (round % 3 == 0) bytes.resize(random() % bytes.size());
        });
        write(&Table::rebuildTags);
        EXPECT_EQ(contentOf(Table(folder, "PEOPLE")), content);
    }
}

TEST_F(Damage, AMissingMemoFileStopsOnlyThoseWhoNeedIt) {
    folder.erase("PEOPLE.FPT");
    EXPECT_THAT([&] { Table(folder, people); }, failsWith(Error::Kind::missing, "PEOPLE.FPT"));
    EXPECT_EQ(Table(folder, Layout("PEOPLE", {NUMERO})).rows().size(), 150u);
}

}  // namespace
}  // namespace xud
