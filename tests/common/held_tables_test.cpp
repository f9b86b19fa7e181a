#include "common/held_tables.h"

#include "tests/support/company/test_company.h"
#include "tests/support/error_matchers.h"
#include "tests/support/faulty_file_system.h"

namespace xud {
namespace {

using ::testing::AnyOf;
using ::testing::ElementsAre;

constexpr WholeField N{"N", 5};
const Layout first("A", {N});
const Layout second("B", {N});

TEST(HeldTables, WaitsWithoutHoldingAnyAndThenKeepsWritersOut) {
    const TempFolder folder;
    Table::create(folder, first);
    Table::create(folder, second);
    Table a(folder, first);
    Table b(folder, second);

    auto lock = b.tryLock();
    const HeldTables held(folder, [&] {
        EXPECT_TRUE(a.tryLock());
        lock.reset();
    });
    EXPECT_FALSE(lock);
    EXPECT_FALSE(a.tryLock());
    EXPECT_FALSE(b.tryLock());
}

TEST(HeldTables, RefusesATableInExclusiveUse) {
    const TempFolder folder;
    const Table alone = Table::create(folder, first);
    EXPECT_THAT([&] { HeldTables(folder, neverWaits); }, failsWith(Error::Kind::inUse, "A.DBF"));
}

TEST(HeldTables, ItsFilesAreWholeTablesAfterAKilledWrite) {
    std::optional<TempFolder> folder;
    sweep(
        Fault::cutOff,
        [&] {
            Table::create(folder.emplace(), first, Rows(50, rowOf(first, {{N, 1}})));
            folder->write("_HALFWAY.TMP", "");
        },
        [&](FileSystem& system) {
            Table table(Folder(folder->path(), system), first);
            writeAlone(table, [&] { table.updateAll([](Row& row) { row.set(N, 2); }); });
        },
        [&](bool) {
            const HeldTables held(*folder, neverWaits);
            ASSERT_THAT(held.files(), ElementsAre("A.DBF"));
            const TempFolder copy;
            folder->copy("A.DBF", copy);
            EXPECT_THAT(sumOf(Table(copy, first).rows(), N).whole(), AnyOf(50, 100));
        });
}

}  // namespace
}  // namespace xud
