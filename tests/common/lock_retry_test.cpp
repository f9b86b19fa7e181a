#include "common/lock_retry.h"

#include <gmock/gmock.h>

#include "tests/support/temp_folder.h"

namespace xud {
namespace {

constexpr WholeField N{"N", 5};
const Layout first("A", {N});
const Layout second("B", {N});

TEST(LockTables, TakesThemInTheOrderOfTheirNamesAndWaitsWithTheEarlierHeld) {
    const TempFolder folder;
    Table::create(folder, first);
    Table::create(folder, second);
    Table a(folder, first);
    Table b(folder, second);
    Table elsewhere(folder, second);

    auto lock = elsewhere.tryLock();
    int waits = 0;
    const TablesLock both = lockTables({&b, &a}, [&] {
        ++waits;
        EXPECT_FALSE(Table(folder, first).tryLock());
        lock.reset();
    });
    EXPECT_EQ(waits, 1);
    EXPECT_FALSE(elsewhere.tryLock());
}

}  // namespace
}  // namespace xud
