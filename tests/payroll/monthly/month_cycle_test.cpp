#include <gmock/gmock.h>

#include "payroll/core/month_status.h"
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

constexpr Fault faults[] = {Fault::cutOff, Fault::once, Fault::diskFull};

void typeEntries(Row& row) {
    row.set(FORMULARIO, 900);
    row.set(BONO_OTRO, 300);
    row.set(OTROD, 25);
}

/// January is closed and February open. Both employees' balances grow from month to month.
class MonthCycle : public testing::Test {
protected:
    MonthCycle() {
        company.append(pl_emple::layout(), {employee(1, {{BASICO, 9000}, {SALDO_ANT, 500}}),
                                            employee(2, {{BASICO, 12000}})});
        closeTestMonths(company, {1}, typeEntries);
    }

    CycleState state() const { return CycleState(company.folder()); }
    Folder folderOn(FileSystem& system) const { return Folder(company.folder().path(), system); }

    MonthEntry entry() const {
        EntryTables tables(company.folder());
        MonthEntry typed = beginEntry(tables, company.context().year, neverWaits).value();
        typed.header.UFV_FIN = 2.5_dec;
        std::ranges::for_each(typed.rows, typeEntries);
        return typed;
    }
    RunResult run(const MonthEntry& typed, FileSystem& system = withoutFlushes()) const {
        EntryTables tables(folderOn(system));
        return runMonth(tables, typed.header, typed.rows, neverWaits);
    }
    Refusal close(int month, FileSystem& system = withoutFlushes()) const {
        CycleTables tables(folderOn(system));
        return closeMonth(tables, month, neverWaits);
    }
    void takeTurn(FileSystem& system = withoutFlushes()) const {
        CycleTables tables(folderOn(system));
        settledMonths(tables, neverWaits);
    }

    void deleteEmployee(int code) const {
        Table employees(company.folder(), pl_emple::layout());
        writeLocked(employees, neverWaits, [&] { employees.markDeleted(where(NUMERO, code)); });
    }

    /// Leaves the close of February cut off where it has to wait for that table.
    void cutOffCloseAt(const Layout& table) const {
        Table other(company.folder(), table);
        const auto lock = other.tryLock();
        CycleTables tables(company.folder());
        EXPECT_THROW(closeMonth(tables, 2, neverWaits), std::logic_error);
    }

    /// Strikes every call of the close, and after each every call of its finishing.
    void sweepClose(int month) const {
        const Folder& folder = company.folder();
        const FolderState start(folder);
        const CycleState before = state();
        close(month);
        const CycleState after = state();

        const auto sweepFinishing = [&](bool failed) {
            const bool isDecided = state().months != before.months;
            ASSERT_TRUE(isDecided || failed);
            ASSERT_TRUE(failed || state() == after);
            const FolderState cutOff(folder);
            sweep(
                Fault::cutOff, [&] { cutOff.restoreIn(folder); },
                [&](FileSystem& system) { takeTurn(system); },
                [&](bool) {
                    takeTurn();
                    EXPECT_TRUE(state() == (isDecided ? after : before));
                });
        };
        for (const Fault fault : faults) {
            const int calls = sweep(
                fault, [&] { start.restoreIn(folder); },
                [&](FileSystem& system) { close(month, system); }, sweepFinishing);
            EXPECT_GE(calls, 3);
        }
    }

    TestCompany company;
};

TEST_F(MonthCycle, CloseCarriesBalancesAndUfvAndResetsTheRest) {
    ASSERT_EQ(run(entry()).kind, Kind::done);
    company.update(
        pl_emplm::layout(), [](Row& row) { row.set(SIGUIENTE, 0); }, where(NUMERO, 2));
    company.append(pl_emple::layout(), {employee(3, {{SALDO_ANT, 7}, {TBASICO, 4000}, {CNS, 1}})});
    const Money left = state().lines.at(2)[SIGUIENTE];

    ASSERT_EQ(close(2), Refusal());
    const auto [employees, lines, months] = state();
    EXPECT_EQ(state().statuses(), "SSPNNNNNNNNN");
    EXPECT_TRUE(std::ranges::all_of(lines, where(PROCESADO, "S")));
    EXPECT_GT(left, 2000);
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

TEST_F(MonthCycle, RunStopsAtAnEmployeeAddedMeanwhileWithTheEntriesBeforeStored) {
    MonthEntry typed = entry();
    typed.rows.pop_back();
    const Rows lines = state().lines;

    const RunResult result = run(typed);
    EXPECT_EQ(result.kind, Kind::employeeMissing);
    EXPECT_EQ(result.missingCode, 2);
    EXPECT_EQ(state().employees[0][FORMULARIO], 900);
    EXPECT_EQ(state().employees[0][GANADO], 0);
    EXPECT_EQ(state().months[1][pl_ctrlm::UFV_FIN], 2.5_dec);
    EXPECT_TRUE(state().lines == lines);
}

TEST_F(MonthCycle, RunPaysARaiseSavedWhileTheGridWasOpen) {
    const MonthEntry typed = entry();
    company.update(pl_emple::layout(), [](Row& row) { row.set(BASICO, 12'345); });

    ASSERT_EQ(run(typed).kind, Kind::done);
    EXPECT_EQ(state().employees[0][BASICO], 12'345);
    EXPECT_EQ(state().lines.back()[BASICO], 12'345);
}

TEST_F(MonthCycle, EachRunLeavesOneRowForEachEmployeeOfTheMoment) {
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
    deleteEmployee(1);
    EXPECT_EQ(codesAfterRun(), "1S2S2P3P");
    deleteEmployee(2);
    deleteEmployee(3);
    EXPECT_EQ(codesAfterRun(), "1S2S");
}

TEST_F(MonthCycle, RunsAndClosesWaitForOneAnother) {
    const MonthEntry typed = entry();
    EntryTables tables(company.folder());
    Table elsewhere(company.folder(), pl_emplm::layout());
    auto lastStep = elsewhere.tryLock();
    int waits = 0;
    runMonth(tables, typed.header, typed.rows, [&] {
        ++waits;
        EXPECT_THROW(close(2), std::logic_error);
        EXPECT_THROW(run(typed), std::logic_error);
        EXPECT_EQ(state().statuses(), "SPNNNNNNNNNN");
        lastStep.reset();
    });
    EXPECT_EQ(waits, 1);
}

TEST_F(MonthCycle, RunStruckAtAnyCallKeepsWholeMonthsAndCanBeRepeated) {
    computeTestMonth(company, 2);
    deleteEmployee(1);
    const MonthEntry typed = entry();
    const FolderState start(company.folder());
    const CycleState before = state();
    run(typed);
    const CycleState after = state();
    ASSERT_FALSE(after.lines == before.lines);

    for (const Fault fault : faults) {
        const int calls = sweep(
            fault, [&] { start.restoreIn(company.folder()); },
            [&](FileSystem& system) {
                run(typed, system);
                compactLines(folderOn(system));
            },
            [&](bool failed) {
                EXPECT_TRUE(state() == after || (failed && state().lines == before.lines));
                run(typed);
                EXPECT_TRUE(state() == after);
            });
        EXPECT_GE(calls, 3);
    }
}

TEST_F(MonthCycle, CloseStruckTwiceCarriesOnce) {
    run(entry());
    company.append(pl_emple::layout(), {employee(3, {{SALDO_ANT, 7}})});
    sweepClose(2);
}

TEST_F(MonthCycle, CloseRefusesAMonthWhoseEmployeesWereNeverComputed) {
    MonthEntry typed = entry();
    typed.rows[0].set(NO_HRS_X, 100);
    ASSERT_EQ(run(typed).kind, Kind::tooMuchOvertime);
    const FolderState before(company.folder());

    EXPECT_EQ(close(2), (Message{"NO FUE PROCESADA LA PLANILLA DE FEBRERO\n"
                                 "Ejecute <<Procesar Planilla>> antes del Cierre del mes ",
                                 "Planilla no Procesada", Icon::stop}));
    EXPECT_TRUE(FolderState(company.folder()) == before);
}

TEST_F(MonthCycle, CloseOfAMonthWithoutEmployeesIsFinishedToo) {
    deleteEmployee(1);
    deleteEmployee(2);
    sweepClose(2);
    EXPECT_EQ(state().statuses(), "SSPNNNNNNNNN");
}

TEST_F(MonthCycle, CloseOfTheLastMonthIsFinishedToo) {
    closeTestMonths(company, {2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    computeTestMonth(company, 12, typeEntries);
    sweepClose(12);
    EXPECT_EQ(state().statuses(), "SSSSSSSSSSSS");
}

TEST_F(MonthCycle, FinishingACloseKeepsWhatClerksDidMeanwhile) {
    run(entry());
    const FolderState computed(company.folder());
    const Money left = state().lines.back()[SIGUIENTE];

    for (const Layout* table : {&pl_emple::layout(), &pl_emplm::layout()}) {
        computed.restoreIn(company.folder());
        BalanceEditor editor(company.folder(), neverWaits);
        Rows typed = editor.rows();
        cutOffCloseAt(*table);

        company.update(pl_emple::layout(), [](Row& row) {
            row.set(BASICO, 15000);
            row.set(TBASICO, 15000);
        });
        company.append(pl_emple::layout(), {employee(3)});
        typed[0].set(SALDO_ANT, 1);
        EXPECT_THAT(editor.save(typed), testing::ElementsAre(3));

        const MonthEntry march = entry();
        EXPECT_EQ(march.NOM_MES, "Marzo");
        EXPECT_EQ(march.header.UFV_INI, 2.5_dec);
        EXPECT_EQ(march.rows[0][BASICO], 15000);
        run(march);
        const Rows lines = state().lines;
        ASSERT_EQ(lines.size(), 7U);
        EXPECT_EQ(lines[4][ANTERIOR], 1);
        EXPECT_EQ(lines[5][ANTERIOR], left);
    }
}

TEST_F(MonthCycle, AskingAgainFinishesTheSameCloseAndClosesNoOther) {
    run(entry());
    cutOffCloseAt(pl_emplm::layout());
    EXPECT_EQ(close(2), Refusal());
    EXPECT_NE(close(2), Refusal());
    EXPECT_EQ(state().statuses(), "SSPNNNNNNNNN");
    EXPECT_THAT(company.rows(pl_emplm::layout(), withStatus(status::open)), testing::IsEmpty());
}

}  // namespace
}  // namespace xud
