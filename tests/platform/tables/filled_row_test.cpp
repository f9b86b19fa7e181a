#include "platform/tables/filled_row.h"

#include <gmock/gmock.h>

#include "tests/platform/tables/people.h"

namespace xud {
namespace {

Row withPay(const Row& row, int basico) {
    Row changed = row;
    changed.set(BASICO, basico);
    return changed;
}

/// One field's story: as the table held it, as the screen showed it, as the clerk left it and as
/// another user stored it meanwhile.
struct Story {
    int stored;
    int shown;
    int typed;
    int now;
    int saved;  ///< What the save stores; shown to the clerk when contested.
    bool contested;
};

TEST(FilledRow, StoresWhatTheClerkChangedAndKeepsWhatAnotherStored) {
    const Story stories[] = {
        {100, 100, 100, 100, 100, false},  // nobody changed it
        {100, 100, 150, 100, 150, false},  // the clerk did
        {100, 100, 100, 200, 200, false},  // another user did
        {100, 100, 150, 150, 150, false},  // both, alike
        {100, 100, 150, 200, 200, true},   // both, each their own way
        {100, 30, 30, 30, 30, false},      // the screen showed its own, which another stored too
        {100, 30, 45, 30, 45, false},      // and the clerk changed it
        {100, 30, 30, 200, 200, false},   {100, 30, 45, 200, 200, true},
    };
    const Row filled = person(1, "ROJAS");
    for (const Story& story : stories) {
        SCOPED_TRACE(::testing::PrintToString(
            std::vector{story.stored, story.shown, story.typed, story.now}));
        const FilledRow row(withPay(filled, story.stored), withPay(filled, story.shown));
        const FilledRow::Save save =
            row.against(withPay(filled, story.now), withPay(filled, story.typed));
        EXPECT_EQ(save.typed[BASICO], story.saved);
        EXPECT_EQ(save.mayStore(), !story.contested);
        EXPECT_EQ(row.isStoredElsewhere(withPay(filled, story.now)),
                  story.now != story.stored && story.now != story.shown);
    }
}

TEST(FilledRow, ComparesOnlyTheScreensFieldsAndTakesTheOthersOfTheStoredRow) {
    const Row stored = person(1, "ROJAS");
    Row now = withPay(stored, 900);
    now.set(NOMBRE, "ROJAS PAZ");
    const FilledRow onlyPay(stored, stored,
                            std::make_shared<const std::vector<Field>>(std::vector<Field>{BASICO}));
    Row typed = stored;
    typed.set(NOMBRE, "ROJAS LUNA");
    const FilledRow::Save save = onlyPay.against(now, typed);
    EXPECT_TRUE(save.mayStore());
    EXPECT_EQ(save.typed[BASICO], 900);
    EXPECT_EQ(save.typed[NOMBRE], "ROJAS LUNA");  // not the screen's to compare
}

TEST(FilledRows, KnowsEachRowByItsKeyAndNoneThatTheGridWasNotFilledWith) {
    FilledRows grid(NUMERO, {BASICO});
    grid.fill(person(1, "ROJAS"), person(1, "ROJAS"));
    grid.fill(withPay(person(2, "PEÑA"), 50), withPay(person(2, "PEÑA"), 50));
    ASSERT_NE(grid.find(2), nullptr);
    EXPECT_TRUE(grid.find(2)->isStoredElsewhere(withPay(person(2, "PEÑA"), 60)));
    EXPECT_FALSE(grid.find(1)->isStoredElsewhere(withPay(person(1, "OTRO"), 0)));
    EXPECT_EQ(grid.find(3), nullptr);
}

TEST(FilledRow, ARefusedSaveSaysWhatChangedAndThatTheNextPressStores) {
    EXPECT_EQ(changedMeanwhile("La división 3-VENTAS fue modificada", "Aceptar", "Entra de datos"),
              (Message{"La división 3-VENTAS fue modificada por otro usuario mientras usted "
                       "registraba sus datos.\nNo se grabó nada: la pantalla muestra ahora lo que "
                       "está grabado; revíselo y presione \"Aceptar\" nuevamente.",
                       "Entra de datos", Icon::stop}));
}

}  // namespace
}  // namespace xud
