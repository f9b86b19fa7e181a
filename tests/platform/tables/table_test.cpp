#include "platform/tables/table.h"

#include <future>

#include "platform/tables/table_hold.h"
#include "tests/platform/tables/people.h"
#include "tests/support/error_matchers.h"
#include "tests/support/temp_folder.h"

namespace xud {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

void raise(Row& row) {
    row.set(BASICO, row[BASICO] + 1);
}

TEST(Table, WritesShowToOthersOnlyOnceCommitted) {
    const TempFolder folder;
    Table::create(folder, people, {person(2, "PEÑA"), person(1, "ROJAS")});
    Table writer(folder, people);
    const Table reader(folder, people);

    auto lock = writer.tryLock();
    writer.append(person(3, "ARCE"));
    writer.update(where(NUMERO, 2), [](Row& row) { row.set(NUMERO, 9); });
    writer.markDeleted(where(NOMBRE, "ROJAS"));
    EXPECT_THAT(namesOf(writer.rowsBy(firstTag)), ElementsAre("ARCE", "PEÑA"));
    EXPECT_THAT(namesOf(reader.rowsBy(firstTag)), ElementsAre("ROJAS", "PEÑA"));

    lock->commit();
    EXPECT_THAT(namesOf(reader.rowsBy("nombre")), ElementsAre("ARCE", "PEÑA"));
    EXPECT_EQ(reader.seek("numero", 9).value()[NOTA], "Nota de PEÑA");
    EXPECT_EQ(reader.lastBy("numero").value()[NUMERO], 9);
    EXPECT_FALSE(reader.seek("numero", 1));
}

TEST(Table, ACommitWaitsForAReadThatIsUnderWay) {
    const TempFolder folder;
    Table::create(folder, people, crowd(1, 1));
    Table writer(folder, people);
    const Table reader(folder, people, Access::readOnly);

    std::future<void> committing;
    reader.scan([&](const Row&) {
        committing = std::async(std::launch::async, [&] {
            commit(writer, [](Table& locked) { locked.updateAll(raise); });
        });
        EXPECT_EQ(committing.wait_for(std::chrono::milliseconds(200)), std::future_status::timeout);
    });
    committing.get();
    EXPECT_EQ(reader.first().value()[BASICO], 1);
}

TEST(Table, GivesBackTheRowsThatItWasGiven) {
    constexpr PictureField LOGO{"LOGO"};
    const Layout layout("LOGOS", {NOTA, LOGO});
    std::string picture;
    for (int i = 0; i < 100'000; ++i) picture += static_cast<char>(i * 31);
    Rows rows(3, Row(layout));
    rows[0].set(LOGO, picture);
    rows[2].set(NOTA, "Año\r\n  ");

    const TempFolder folder;
    Table::create(folder, layout, rows);
    const Table table(folder, "logos");
    EXPECT_TRUE(table.rows() == rows);
    EXPECT_TRUE(Table::create(folder, table.layoutAs("COPY"), table.rows()).rows() == rows);
    EXPECT_FALSE(table.rows()[0] == rows[1]);
}

TEST(Table, AFailedWriteTakesAllThatWasNotCommittedWithIt) {
    const TempFolder folder;
    Table table = Table::create(folder, people, crowd(1, 3));
    const std::string before = contentOf(table);
    {
        auto lock = table.tryLock();
        table.clear();
        table.append(person(4, "ARCE"));
        EXPECT_THAT([&] { table.updateAll([](Row& row) { row.set(BASICO, 1'000'000'000); }); },
                    failsWith(Error::Kind::tooWide, "BASICO"));
        // Going on would store the end of a change without its beginning.
        EXPECT_THAT([&] { table.append(person(5, "SOLIZ")); }, failsWith(Error::Kind::invalid));
        EXPECT_THAT([&] { lock->commit(); }, failsWith(Error::Kind::invalid, "PEOPLE.DBF"));
    }
    EXPECT_EQ(contentOf(table), before);
    commit(table, [](Table& locked) { locked.append(person(5, "SOLIZ")); });
    EXPECT_EQ(table.storedRowCount(), 4u);
}

TEST(Table, AScanSeesWhatItsOwnVisitorHasWrittenFurtherOn) {
    const TempFolder folder;
    Table table = Table::create(folder, people, crowd(1, 3));
    commit(table, [](Table& locked) {
        locked.updateAll([&](Row& row) {
            raise(row);
            if (row[NUMERO] != 1) return;
            locked.updateFirst(where(NUMERO, 2), raise);
            locked.markDeleted(where(NUMERO, 3));
        });
    });
    EXPECT_EQ(table.rows().size(), 2u);
    EXPECT_EQ(table.seek("numero", 2).value()[BASICO], 2);
}

TEST(Table, AChangeToARowOfAnotherShapeTakesItsFieldsByName) {
    const TempFolder folder;
    Table table = Table::create(folder, people, {person(1, "PEÑA"), person(2, "ARCE")});
    Row other(Layout("SCRATCH", {BASICO, NOMBRE}));
    other.set(NOMBRE, "ROJAS");
    other.set(BASICO, 7);
    commit(table,
           [&](Table& locked) { locked.update(where(NUMERO, 1), [&](Row& row) { row = other; }); });

    const Row changed = table.seek("nombre", "ROJAS").value();
    EXPECT_EQ(changed[NUMERO], 1);
    EXPECT_EQ(changed[BASICO], 7);
    EXPECT_EQ(changed[NOTA], "Nota de PEÑA");
    EXPECT_THAT(namesOf(table.rowsBy("nombre")), ElementsAre("ARCE", "ROJAS"));
}

TEST(Table, ASeekMatchesTheWholeKeyWithoutItsTrailingBlanks) {
    const TempFolder folder;
    const Table table = Table::create(folder, people, {person(1, "PEÑA B"), person(2, "PEÑA")});
    EXPECT_EQ(table.seek("NOMBRE", "PEÑA" + std::string(30, ' ')).value()[NUMERO], 2);
    EXPECT_FALSE(table.seek("nombre", "PE"));
    EXPECT_TRUE(table.seek("numero", 2.00_dec));
    EXPECT_THAT([&] { table.rowsBy("otro"); }, failsWith(Error::Kind::missing, "otro"));
}

TEST(Table, ExclusiveUseAdmitsNoOtherOpening) {
    const TempFolder folder;
    const auto inUse = failsWith(Error::Kind::inUse, "PEOPLE.DBF");
    {
        const Table exclusive = Table::create(folder, people, crowd(1, 3));
        EXPECT_THAT([&] { Table(folder, people, Access::readOnly); }, inUse);
        EXPECT_TRUE(Table::exists(folder, "people"));
    }
    {
        const Table shared(folder, people, Access::readOnly);
        EXPECT_THAT([&] { Table(folder, people, Access::exclusive); }, inUse);
        EXPECT_THAT([&] { Table(folder, people, Access::exclusiveReadOnly); }, inUse);
        EXPECT_THAT([&] { Table::create(folder, people); }, inUse);
        EXPECT_THAT([&] { Table::erase(folder, "PEOPLE"); }, inUse);
        EXPECT_EQ(shared.rows().size(), 3u);
    }
    Table::erase(folder, "people");
    EXPECT_THAT(folder.files(), IsEmpty());
    EXPECT_THAT([&] { Table(folder, people); }, failsWith(Error::Kind::missing, "PEOPLE.DBF"));
}

TEST(Table, RowLocksExcludeTheirRowAndTheWholeTable) {
    const TempFolder folder;
    Table::create(folder, people, crowd(1, 3));
    Table mine(folder, people);
    Table theirs(folder, people);
    {
        auto first = mine.tryLockRow(1);
        EXPECT_FALSE(theirs.tryLockRow(1));
        EXPECT_FALSE(theirs.tryLock());
        EXPECT_FALSE(TableHold::tryTake(folder, "PEOPLE"));
        EXPECT_THROW(mine.tryLock(), std::logic_error);

        EXPECT_TRUE(theirs.tryLockRow(2)->update([](Row& row) { row.set(NUMERO, 50); }));
        EXPECT_TRUE(first->update(
            [&](Row& row) { row.set(NUMERO, mine.lastBy("numero").value()[NUMERO] + 1); }));
        EXPECT_EQ(theirs.seek("numero", 51).value().position(), 1u);
    }
    commit(theirs, [&](Table& locked) {
        EXPECT_FALSE(mine.tryLockRow(3));
        EXPECT_THROW(locked.tryLockRow(3), std::logic_error);
        locked.markDeleted(where(NUMERO, 3));
    });
    for (const std::uint32_t position : {0, 3, 4}) {
        EXPECT_FALSE(mine.tryLockRow(position)->update(raise));
    }
    const auto hold = TableHold::tryTake(folder, "PEOPLE");
    EXPECT_FALSE(mine.tryLock());
}

TEST(Table, ACreationThatFailsLeavesNothing) {
    const TempFolder folder;
    const Layout narrow("NARROW", {WholeField("NUMERO", 1), NOTA}, {{"numero", "NUMERO"}});
    EXPECT_THAT([&] { Table::create(folder, narrow, crowd(9, 2)); },
                failsWith(Error::Kind::tooWide, "NUMERO"));
    EXPECT_THAT(folder.files(), IsEmpty());
}

}  // namespace
}  // namespace xud
