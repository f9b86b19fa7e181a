/*
 * Takes February of a small test company through its cycle: the grid is filled, entries are typed,
 * the run stores a line for each employee, and the close carries balances on and opens the next
 * month. The fixture's helpers build their tables anew over one folder, so what a step stored is
 * what the next one finds there. Other tests put a second clerk, a held lock or a failing file
 * call in between and check that the folder ends up whole or unchanged.
 */
#include <gmock/gmock.h>

#include "payroll/core/month_status.h"
#include "payroll/core/start_up.h"
#include "payroll/monthly/balance_editor.h"
#include "payroll/monthly/month_close.h"
#include "payroll/monthly/month_run.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_months.h"
#include "tests/support/faulty_file_system.h"

namespace xud {
namespace {

using namespace record;
using Kind = RunResult::Kind;

void typeEntries(Row& row) {
    row.set(FORMULARIO, 900);
    row.set(BONO_OTRO, 300);
    row.set(OTROD, 25);
}

/// January is closed and February open. Both employees' balances grow from month to month.
class MonthCycle : public testing::Test {
protected:
    // The employees must be stored before January is closed, since the close works on them.
    // Afterwards the statuses read SP and ten N, and the table of lines holds January's two.
    MonthCycle() {
        company.append(pl_emple::layout(), {employee(1, {{BASICO, 9000}, {SALDO_ANT, 500}}),
                                            employee(2, {{BASICO, 12000}})});
        closeTestMonths(company, {1}, typeEntries);
    }

    CycleState state() const { return CycleState(company.folder()); }
    Folder folderOn(FileSystem& system) const { return Folder(company.folder().path(), system); }

    /// The grid as it is filled, with the UFVs.
    MonthEntry untyped() const {
        EntryTables tables(company.folder());
        MonthEntry filled = beginEntry(tables, company.context().year, neverWaits).value();
        filled.header.UFV_FIN = 2.5_dec;
        return filled;
    }
    // Types over the rows only. The filled entries keep what the grid started from, which is how a
    // run tells an entry that the clerk changed from one left alone.
    MonthEntry entry() const {
        MonthEntry typed = untyped();
        std::ranges::for_each(typed.rows, typeEntries);
        return typed;
    }
    // Works on a copy of the filled entries, so that the same MonthEntry can be run again.
    RunResult run(const MonthEntry& typed, FileSystem& system = withoutFlushes()) const {
        EntryTables tables(folderOn(system));
        FilledEntries filled = typed.filled;
        return runMonth(tables, typed.header, typed.rows, filled, neverWaits);
    }
    // An empty Refusal means that the month was closed.
    Refusal close(int month, FileSystem& system = withoutFlushes()) const {
        CycleTables tables(folderOn(system));
        return closeMonth(tables, month, neverWaits);
    }
    void deleteEmployee(int code) const {
        Table employees(company.folder(), pl_emple::layout());
        writeLocked(employees, neverWaits, [&] { employees.markDeleted(where(NUMERO, code)); });
    }

    /// A close of February that gives up waiting for that table, which another user holds.
    void closeGivingUpAt(const Layout& table) const {
        // A second Table object takes the lock and keeps it until the function returns, so the
        // close meets it and ends in std::logic_error.
        Table other(company.folder(), table);
        const auto lock = other.tryLock();
        CycleTables tables(company.folder());
        EXPECT_THROW(closeMonth(tables, 2, neverWaits), std::logic_error);
    }

    /// Strikes every call of `attempt`, after which the payroll program starts again.
    void expectWholeOrNothing(const std::function<void(FileSystem&)>& attempt,
                              Telling telling = Telling::loosely) const {
        // The qualified name is needed: inside the class the plain one finds this member, which
        // hides the template of the namespace.
        xud::expectWholeOrNothing<CycleState>(
            company.folder(), attempt, [](const Folder& folder) { startIn(folder, neverWaits); },
            telling);
    }

    TestCompany company;
};

TEST_F(MonthCycle, CloseCarriesBalancesAndUfvAndResetsTheRest) {
    ASSERT_EQ(run(entry()).kind, Kind::done);
    // Sets both lines of employee 2 to 0, to show that a balance of zero is carried like any
    // other.
    company.update(
        pl_emplm::layout(), [](Row& row) { row.set(SIGUIENTE, 0); }, where(NUMERO, 2));
    // Added after the run, so without a line in February: the close has no SIGUIENTE for this
    // employee and leaves the balance of 7, yet BASICO still becomes the 4,000 of TBASICO and CNS
    // is cleared.
    company.append(pl_emple::layout(), {employee(3, {{SALDO_ANT, 7}, {TBASICO, 4000}, {CNS, 1}})});
    const Money left = state().lines.at(2)[SIGUIENTE];

    ASSERT_EQ(close(2), Refusal());
    const auto [employees, lines, months] = state();
    EXPECT_EQ(state().statuses(), "SSPNNNNNNNNN");
    EXPECT_TRUE(std::ranges::all_of(lines, where(PROCESADO, "S")));
    EXPECT_GT(left, 2000);
    // What February leaves as SIGUIENTE is the next month's SALDO_ANT, and its UFV_FIN of 2.5
    // becomes the next UFV_INI.
    EXPECT_EQ(employees[0][SALDO_ANT], left);
    EXPECT_EQ(employees[1][SALDO_ANT], 0);
    EXPECT_EQ(employees[0][UFV_INI], 2.5_dec);
    for (const Field& field : {UFV_FIN, DecimalField(GANADO), DecimalField(FORMULARIO),
                               DecimalField(BONO_OTRO), DecimalField(OTROD)}) {
        EXPECT_EQ(sumOf(employees, field), 0) << field.name();
    }
    EXPECT_EQ(employees[2][SALDO_ANT], 7);
    EXPECT_EQ(employees[2][BASICO], 4000);
    EXPECT_EQ(employees[2][HRS_X_DIA], 8);
    EXPECT_EQ(employees[2][CNS], 0);
}

TEST_F(MonthCycle, RunRefusedAtAnyCheckWritesNothing) {
    // The order matters: opening March changes the folder for good, and a case placed after it
    // would find February no longer open.
    const struct {
        std::function<void(MonthEntry&)> change;
        RunResult expected;
    } cases[] = {
        {[](MonthEntry& typed) { typed.rows.pop_back(); }, {Kind::employeeMissing, 2}},
        {[](MonthEntry& typed) { typed.rows.back().set(NO_HRS_X, 100); }, {Kind::tooMuchOvertime}},
        {[&](MonthEntry&) { company.openMonth(3); }, {Kind::monthNotOpen}},
    };
    for (const auto& [change, expected] : cases) {
        MonthEntry typed = entry();
        change(typed);
        const FolderState before(company.folder());
        const RunResult result = run(typed);
        EXPECT_EQ(result.kind, expected.kind);
        EXPECT_EQ(result.missingCode, expected.missingCode);
        EXPECT_TRUE(FolderState(company.folder()) == before);
    }
}

TEST_F(MonthCycle, RunPaysARaiseSavedWhileTheGridWasOpen) {
    // The grid is filled before the raise is stored, so the run has to take 12,345 from the table
    // of employees.
    const MonthEntry typed = entry();
    company.update(pl_emple::layout(), [](Row& row) { row.set(BASICO, 12'345); });

    ASSERT_EQ(run(typed).kind, Kind::done);
    EXPECT_EQ(state().employees[0][BASICO], 12'345);
    EXPECT_EQ(state().lines.back()[BASICO], 12'345);
}

TEST_F(MonthCycle, ARunKeepsTheEntriesThatAnotherClerkStoredMeanwhileForEmployeesItLeftAlone) {
    // As for employees added since the last close, whose days the grid sets.
    company.update(pl_emple::layout(), [](Row& row) { row.clear({DIAS_X_MES, HRS_X_DIA}); });
    // Both grids are filled before either is run, so the first knows nothing of what the second
    // stores. The days that filling sets in both must not count as entries of the clerk, or the
    // first run would clash over employee 2.
    MonthEntry first = untyped();
    MonthEntry second = untyped();
    second.rows[1].set(BONO_OTROS, 500);
    second.rows[1].set(FORMULARIO, 2000);
    ASSERT_EQ(run(second).kind, Kind::done);
    const CycleState stored = state();

    // Touches employee 1 alone. For employee 2 this grid still holds the old entries, which must
    // not overwrite the stored 2,000 and 500.
    first.rows[0].set(NO_HRS_X, 10);
    ASSERT_EQ(run(first).kind, Kind::done);
    const auto [employees, lines, months] = state();
    EXPECT_TRUE(employees[1] == stored.employees[1]);
    EXPECT_TRUE(lines[3] == stored.lines[3]);
    EXPECT_EQ(lines[3][FORMULARIO], 2000);
    EXPECT_EQ(lines[3][BONO_OTROS], 500);
    EXPECT_EQ(lines[2][NO_HRS_X], 10);
    EXPECT_EQ(lines[2][DIAS_X_MES], 30);
}

TEST_F(MonthCycle, ARunThatChangesTheEntriesOfAnEmployeeThatAnotherClerkStoredWritesNothing) {
    MonthEntry first = untyped();
    MonthEntry second = untyped();
    second.rows[1].set(FORMULARIO, 2000);
    ASSERT_EQ(run(second).kind, Kind::done);
    const FolderState stored(company.folder());

    first.rows[0].set(NO_HRS_X, 10);
    // The other clerk stored 2,000 in this same field, so one of two typed values would be lost.
    // The run is refused as a whole, the overtime of employee 1 included.
    first.rows[1].set(FORMULARIO, 1500);
    const RunResult refused = run(first);
    EXPECT_EQ(refused.kind, Kind::enteredElsewhere);
    ASSERT_EQ(refused.storedMeanwhile.size(), 1U);
    EXPECT_EQ(codeAndName(refused.storedMeanwhile[0]), "2-PEÑA MAMANI ANA MARÍA");
    EXPECT_TRUE(FolderState(company.folder()) == stored);

    // The grid then shows what is stored of that employee, and the next run stores.
    showStored(first.rows, first.filled, refused.storedMeanwhile, first.header.lastDay);
    EXPECT_EQ(first.rows[1][FORMULARIO], 2000);
    EXPECT_EQ(first.rows[0][NO_HRS_X], 10);
    first.rows[1].set(OTROSD, 40);
    ASSERT_EQ(run(first).kind, Kind::done);
    EXPECT_EQ(state().lines[3][FORMULARIO], 2000);
    EXPECT_EQ(state().lines[3][OTROSD], 40);
    EXPECT_EQ(state().lines[2][NO_HRS_X], 10);
}

TEST_F(MonthCycle, ARunKeepsWhatAnotherClerkStoredOfAnEmployeeWhoseOtherEntriesItChanged) {
    MonthEntry first = untyped();
    MonthEntry second = untyped();
    second.rows[1].set(FORMULARIO, 2000);
    ASSERT_EQ(run(second).kind, Kind::done);

    // Clashes are judged field by field: OTROSD changed here and FORMULARIO changed there belong
    // to one employee, and both are kept.
    first.rows[1].set(OTROSD, 40);
    ASSERT_EQ(run(first).kind, Kind::done);
    EXPECT_EQ(state().lines[3][FORMULARIO], 2000);
    EXPECT_EQ(state().lines[3][OTROSD], 40);
}

TEST_F(MonthCycle, ARunAfterAnotherClerksRunWithOtherUfvsWritesNothing) {
    MonthEntry first = untyped();
    MonthEntry second = untyped();
    second.header.UFV_FIN = 2.4_dec;
    second.header.FE_PAGO = Date(2024, 3, 5);
    ASSERT_EQ(run(second).kind, Kind::done);
    const FolderState stored(company.folder());

    first.rows[0].set(NO_HRS_X, 10);  // and the UFVs as shown
    // The header still says 2.5 where 2.4 is now stored. This is reported apart from a clash over
    // an employee, with the stored header in storedMonth.
    const RunResult refused = run(first);
    EXPECT_EQ(refused.kind, Kind::monthStoredElsewhere);
    EXPECT_EQ(refused.storedMonth->UFV_FIN, 2.4_dec);
    EXPECT_EQ(refused.storedMonth->FE_PAGO, Date(2024, 3, 5));
    EXPECT_TRUE(FolderState(company.folder()) == stored);

    // Shown what is stored, the next run stores the grid with it.
    first.header = *refused.storedMonth;
    first.filled.refillMonth(refused.storedMeanwhile);
    ASSERT_EQ(run(first).kind, Kind::done);
    EXPECT_EQ(state().lines[2][NO_HRS_X], 10);
    EXPECT_EQ(state().lines[2][UFV_FIN], 2.4_dec);
}

TEST_F(MonthCycle, EachRunLeavesOneRowForEachEmployeeOfTheMoment) {
    // Joins number and status of the lines in stored order, so 1S2S1P2P is January's closed pair
    // followed by February's open one.
    const auto codesAfterRun = [&] {
        run(entry());
        std::string codes;
        for (const Row& line : state().lines)
            codes += std::to_string(line[NUMERO]) + statusOf(line);
        return codes;
    };
    EXPECT_EQ(codesAfterRun(), "1S2S1P2P");
    company.append(pl_emple::layout(), {employee(3, {{CATEGORIA, 0}, {UFV_INI, 2}})});
    EXPECT_EQ(codesAfterRun(), "1S2S1P2P3P");
    // An employee who is gone loses the open line at the next run, but January's closed line
    // stays.
    deleteEmployee(1);
    EXPECT_EQ(codesAfterRun(), "1S2S2P3P");
    deleteEmployee(2);
    deleteEmployee(3);
    EXPECT_EQ(codesAfterRun(), "1S2S");
}

TEST_F(MonthCycle, RunCountsTheLinesThatAreLeftForTheCompaction) {
    const auto deletedAfterRun = [&] { return run(entry()).deletedLines; };
    EXPECT_EQ(deletedAfterRun(), 0U);
    deleteEmployee(1);
    // Of the four stored lines, 1S, 2S, 1P and 2P, the run now needs three; the fourth stays in
    // the file, marked as deleted, until a compaction.
    EXPECT_EQ(deletedAfterRun(), 1U);
    // Those of a compaction that did not take place are counted by the next run.
    EXPECT_EQ(deletedAfterRun(), 1U);
    compactLines(company.folder(), 1);
    EXPECT_EQ(Table(company.folder(), pl_emplm::layout()).storedRowCount(), 3U);
    EXPECT_EQ(deletedAfterRun(), 0U);
}

TEST_F(MonthCycle, RunsAndClosesWaitForOneAnother) {
    const MonthEntry typed = entry();
    EntryTables tables(company.folder());
    Table elsewhere(company.folder(), pl_emplm::layout());
    // Holding the table of lines stops the run at that table, and the callback for its wait is
    // where the test acts.
    auto lastStep = elsewhere.tryLock();
    int waits = 0;
    FilledEntries filled = typed.filled;
    // Both attempts made during the wait fail and leave the statuses alone. Releasing the lock
    // there lets the run go on, so the callback is entered just once.
    runMonth(tables, typed.header, typed.rows, filled, [&] {
        ++waits;
        EXPECT_THROW(close(2), std::logic_error);
        EXPECT_THROW(run(typed), std::logic_error);
        EXPECT_EQ(state().statuses(), "SPNNNNNNNNNN");
        lastStep.reset();
    });
    EXPECT_EQ(waits, 1);
}

TEST_F(MonthCycle, RunStruckAtAnyCallIsWholeOrUndoneOnceTheProgramStartsAgain) {
    // A month already computed and an employee deleted since make the run replace lines and leave
    // one over, so the compaction has something to remove.
    computeTestMonth(company, 2);
    deleteEmployee(1);
    const MonthEntry typed = entry();
    expectWholeOrNothing([&](FileSystem& system) {
        compactLines(folderOn(system), run(typed, system).deletedLines);
    });
}

TEST_F(MonthCycle, RunStruckAtAnyCallTellsAFailureOnlyOfWhatDidNotHappen) {
    computeTestMonth(company, 2);
    const MonthEntry typed = entry();
    expectWholeOrNothing([&](FileSystem& system) { run(typed, system); }, Telling::truly);
}

TEST_F(MonthCycle, CloseStruckAtAnyCallIsWholeOrUndoneOnceTheProgramStartsAgain) {
    run(entry());
    company.append(pl_emple::layout(), {employee(3, {{SALDO_ANT, 7}})});
    expectWholeOrNothing([&](FileSystem& system) { close(2, system); }, Telling::truly);
}

TEST_F(MonthCycle, CloseRefusesAMonthWhoseEmployeesWereNeverComputed) {
    MonthEntry typed = entry();
    // One hour too many: cycle_screens_test stores a month with 99. The refused run leaves
    // February without open lines, and so the close refuses in turn.
    typed.rows[0].set(NO_HRS_X, 100);
    ASSERT_EQ(run(typed).kind, Kind::tooMuchOvertime);
    const FolderState before(company.folder());

    EXPECT_EQ(close(2), (Message{"NO FUE PROCESADA LA PLANILLA DE FEBRERO\n"
                                 "Ejecute <<Procesar Planilla>> antes del Cierre del mes ",
                                 "Planilla no Procesada", Icon::stop}));
    EXPECT_TRUE(FolderState(company.folder()) == before);
}

TEST_F(MonthCycle, CloseOfAMonthWithoutEmployeesClosesIt) {
    // With no employees there is nothing to compute, so the close goes through although February
    // was never run.
    deleteEmployee(1);
    deleteEmployee(2);
    ASSERT_EQ(close(2), Refusal());
    EXPECT_EQ(state().statuses(), "SSPNNNNNNNNN");
}

TEST_F(MonthCycle, CloseOfTheLastMonthIsWholeOrUndoneToo) {
    closeTestMonths(company, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    // No month follows December, so this close has none to open and the statuses end as twelve S.
    computeTestMonth(company, 12, typeEntries);
    expectWholeOrNothing([&](FileSystem& system) { close(12, system); });
    close(12);
    EXPECT_EQ(state().statuses(), "SSSSSSSSSSSS");
}

TEST_F(MonthCycle, ABalanceTypedWhileACloseCarriedAnotherStoresNothingUntilItIsShown) {
    run(entry());
    BalanceEditor editor(company.folder(), neverWaits);
    Rows typed = editor.rows();
    ASSERT_EQ(close(2), Refusal());
    const Money carried = state().employees[1][SALDO_ANT];
    ASSERT_NE(carried, typed[1][SALDO_ANT]);
    const Money carriedToFirst = state().employees[0][SALDO_ANT];
    company.append(pl_emple::layout(), {employee(3)});
    const FolderState closed(company.folder());

    // The balance that the close carried to the first stays, where the clerk left it alone.
    typed[1].set(SALDO_ANT, 120);
    // The close changed both balances, but only that of employee 2 was typed over as well, so the
    // refusal names 2 and leaves 1 out.
    const BalanceSave refused = editor.save(typed);
    ASSERT_EQ(refused.storedMeanwhile.size(), 1U);
    EXPECT_EQ(refused.storedMeanwhile[0][NUMERO], 2);
    EXPECT_TRUE(FolderState(company.folder()) == closed);

    editor.showStored(typed, refused.storedMeanwhile);
    EXPECT_EQ(typed[1][SALDO_ANT], carried);
    typed[1].set(SALDO_ANT, 120);
    const BalanceSave saved = editor.save(typed);
    EXPECT_TRUE(saved.storedMeanwhile.empty());
    EXPECT_THAT(saved.added, testing::ElementsAre(3));
    EXPECT_EQ(state().employees[0][SALDO_ANT], carriedToFirst);
    EXPECT_EQ(state().employees[1][SALDO_ANT], 120);

    const MonthEntry march = entry();
    EXPECT_EQ(march.NOM_MES, "Marzo");
    run(march);
    // Four lines of January and February come first, then March's, so index 5 is employee 2 in
    // March.
    EXPECT_EQ(state().lines[5][ANTERIOR], 120);
}

TEST_F(MonthCycle, ACloseThatGivesUpWaitingWritesNothingAndAskingAgainClosesOnce) {
    run(entry());
    for (const Layout* table : {&pl_emple::layout(), &pl_emplm::layout()}) {
        const FolderState before(company.folder());
        closeGivingUpAt(*table);
        EXPECT_TRUE(FolderState(company.folder()) == before);
    }
    EXPECT_EQ(close(2), Refusal());
    // February is closed by now, so asking for it again is refused and March stays the open month.
    EXPECT_NE(close(2), Refusal());
    EXPECT_EQ(state().statuses(), "SSPNNNNNNNNN");
    EXPECT_THAT(company.rows(pl_emplm::layout(), withStatus(status::open)), testing::IsEmpty());
}

}  // namespace
}  // namespace xud
