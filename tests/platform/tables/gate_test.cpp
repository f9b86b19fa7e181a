// Waiting at the gates of tables that other programs are reading or committing.

#include <gmock/gmock.h>

#include <thread>

#include "platform/tables/table.h"
#include "tests/platform/tables/ledger.h"
#include "tests/platform/tables/people.h"
#include "tests/support/error_matchers.h"
#include "tests/support/hanging_writer.h"
#include "tests/support/long_read.h"
#include "tests/support/temp_folder.h"

namespace xud::ledger {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using ::testing::Not;
using ::testing::SizeIs;

const Layout first("FIRST", {COUNT});
const Layout second("SECOND", {COUNT});
const Layout third("THIRD", {COUNT});
// The order in which addOne locks the tables and countsIn lists their counts. It must be defined
// before steps, which copies it while the file's constants are being set up.
const std::vector<const Layout*> all{&first, &second, &third};
/// Steps that write SECOND: alone, and with the others.
const std::vector<std::vector<const Layout*>> steps{{&second}, all};

/// Adds 1 to the count of each table, as one step.
void addOne(const Folder& folder, const std::vector<const Layout*>& layouts) {
    std::vector<Table> tables;
    // Without the reserve, a later emplace_back could move the tables whose locks are already
    // taken.
    tables.reserve(layouts.size());
    std::vector<TableLock> locks;
    for (const Layout* layout : layouts) {
        Table& table = tables.emplace_back(folder, *layout);
        locks.push_back(table.tryLock().value());
        table.updateAll([](Row& row) { row.set(COUNT, row[COUNT] + 1); });
    }
    TablesLock(std::move(locks)).commit();
}

// Opens each table afresh, so the counts are those in the files and not those some earlier Table
// still held.
std::vector<std::int64_t> countsIn(const Folder& folder) {
    std::vector<std::int64_t> counts;
    for (const Layout* layout : all) {
        counts.push_back(Table(folder, *layout, Access::readOnly).first().value()[COUNT]);
    }
    return counts;
}

class Gates : public ::testing::Test {
public:
    Gates() {
        for (const Layout* layout : all) Table::create(folder, *layout, Rows(1, Row(*layout)));
        // As on the screens, each notice lets a moment pass.
        setCommitWaiting([this] {
            // The time is taken before the pause, so the 20 ms count towards the gap to the next
            // notice.
            notices.push_back(Clock::now());
            std::this_thread::sleep_for(20ms);
        });
    }
    // The callback holds this fixture's address, so it must be gone before the fixture is.
    ~Gates() override { setCommitWaiting({}); }

protected:
    /// The longest time without a notice, from the first to the last.
    Clock::duration longestSilence() const {
        // Notices at 100, 200 and 350 ms give 150 ms; fewer than two give zero. The waits before
        // the first and after the last are not counted, so the tests check those ends themselves.
        Clock::duration longest{};
        for (std::size_t i = 1; i < notices.size(); ++i) {
            longest = std::max(longest, notices[i] - notices[i - 1]);
        }
        return longest;
    }

    const TempFolder temp;
    const Folder folder = unflushed(temp);
    std::vector<Clock::time_point> notices;
};

TEST_F(Gates, AStepThatALongReadKeepsOutTellsWhyAfterAMomentAndKeepsTellingUntilItCommits) {
    for (const auto& step : steps) {
        notices.clear();
        // Taken before the read begins, so the read's full second lies within the measured time.
        const Clock::time_point start = Clock::now();
        {
            const LongRead read(folder, second.name(), 1s);
            addOne(folder, step);
        }
        SCOPED_TRACE(std::to_string(step.size()) + " tables");
        EXPECT_GE(Clock::now() - start, 900ms) << "it passed a gate that was held";
        ASSERT_THAT(notices, Not(IsEmpty()));
        EXPECT_GE(notices.front() - start, 100ms) << "told sooner than a commit takes";
        EXPECT_LT(notices.front() - start, 400ms);
        EXPECT_GE(notices.back() - start, 700ms) << "it stopped telling while it waited";
        EXPECT_LT(longestSilence(), 250ms) << "the screen was left unpainted";
    }
    // SECOND was written by both steps, the others only by the step with all three.
    EXPECT_THAT(countsIn(folder), ElementsAre(1, 2, 1));
}

TEST_F(Gates, AStepKeptOutForLongerThanItsPatienceGivesUpOnceNamingTheTableAndWritesNothing) {
    for (const auto& step : steps) {
        SCOPED_TRACE(std::to_string(step.size()) + " tables");
        // The read lasts far longer than the patience, so only the patience can end the wait.
        const LongRead read(folder, second.name(), 1min);
        // Never used by name: the shorter patience holds for as long as this object lives, here
        // one round of the loop.
        const GateWait patience(400ms);
        const Clock::time_point start = Clock::now();
        EXPECT_THAT([&] { addOne(folder, step); }, failsWith(Error::Kind::inUse, "SECOND.DBF"));
        EXPECT_GE(Clock::now() - start, 400ms);
        EXPECT_LT(Clock::now() - start, 800ms) << "more than one patience";
    }
    // FIRST and THIRD were free, yet they too must stay at 0: a step is stored in all its tables
    // or in none.
    EXPECT_THAT(countsIn(folder), ElementsAre(0, 0, 0));
}

TEST_F(Gates, TheRecoveryOfAFolderWaitsOnceForAWriterThatHangsWithItsJournalsWritten) {
    const auto step = [](const Folder& at) { addOne(at, all); };
    {
        const HangingWriter writer(folder, 1min, step);
        // The step has written one journal for each table but has not finished, which is what a
        // recovery must tell apart from a step cut short.
        ASSERT_THAT(folder.files("*.JNL"), SizeIs(3));
        const GateWait patience(400ms);
        const Clock::time_point start = Clock::now();
        EXPECT_THAT([&] { Table::recoverIn(folder); }, failsWith(Error::Kind::inUse, "FIRST.DBF"));
        EXPECT_LT(Clock::now() - start, 800ms) << "more than one patience";
        EXPECT_THAT(notices, Not(IsEmpty()));
        EXPECT_THAT(folder.files("*.JNL"), SizeIs(3)) << "the step under way was undone";
    }
    // A writer that goes on within the patience is waited for.
    notices.clear();
    {
        // The hang of 500 ms is shorter than the wait allowed here, as the GateWait of 400 ms
        // ended with its block.
        const HangingWriter writer(folder, 500ms, step);
        Table::recoverIn(folder);
        EXPECT_THAT(notices, Not(IsEmpty()));
    }
    EXPECT_THAT(folder.files("*.JNL"), IsEmpty());
    // Each writer added 1 to every table, so the step that the failed recovery met was not lost
    // either.
    EXPECT_THAT(countsIn(folder), ElementsAre(2, 2, 2));
}

}  // namespace
}  // namespace xud::ledger
