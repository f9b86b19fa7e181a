/*
 * Opens a payroll year in two ways, from its own employees or from those of the previous year, and
 * checks what is stored afterwards. The fixture builds a previous year with closed months and a
 * next one filled with leftovers. sweepOpening makes the opening fail at one file call after
 * another and at last runs it undisturbed, so that the test can go on to read the opened year.
 */
#include "payroll/monthly/payroll_opening.h"

#include <gmock/gmock.h>

#include "payroll/core/month_status.h"
#include "payroll/core/start_up.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_months.h"
#include "tests/support/faulty_file_system.h"

namespace xud {
namespace {

using namespace record;

/// A year from April 2023 whose February and March are closed, and the next one with leftovers.
class Opening : public testing::Test {
protected:
    Opening() {
        previous.append(pl_emple::layout(), {employee(1, {{BASICO, 9000}}), employee(2)});
        closeTestMonths(previous, {2, 3}, [](Row& row) { row.set(FORMULARIO, 900); });
        // Employee 3 comes after the last close and has no line in March. The 77 then written over
        // the balances shows which source an opening uses: SIGUIENTE of March for 1 and 2, the
        // employee's own balance for 3.
        previous.append(pl_emple::layout(), {employee(3, {{OTROD, 9}})});
        previous.update(pl_emple::layout(), [](Row& row) { row.set(SALDO_ANT, 77); });

        Table::create(year, pl_emple::layout(),
                      {employee(8, {{SALDO_ANT, 5}, {BONO_OTRO, 1}, {IVA, 1}, {NO_HRS_X, 2}})});
        Table::create(year, pl_emplm::layout(), {employee(8, {{NO_MES, 2}, {PROCESADO, "S"}})});
        // The copied statuses still mark February and March as closed, which the opening has to
        // clear.
        Table::create(year, pl_ctrlm::layout(), previous.rows(pl_ctrlm::layout()));
    }

    /// Shows that an opening struck at any call is whole or undone once the payroll program starts
    /// again, and leaves the year as an undisturbed one does.
    void sweepOpening(const std::function<void(PayrollOpening&)>& open) const {
        const auto openOn = [&](FileSystem& system) {
            PayrollOpening opening(Folder(year.path(), system));
            open(opening);
        };
        const FolderState start(year);
        const FolderState previousYear(previous.folder());
        expectWholeOrNothing<CycleState>(
            year, openOn, [](const Folder& folder) { startIn(folder, neverWaits); },
            Telling::truly);
        EXPECT_TRUE(FolderState(previous.folder()) == previousYear);

        // The sweep may leave the year opened or not, so the start is put back before the
        // undisturbed opening that later checks read.
        start.restoreIn(year);
        openOn(withoutFlushes());
        EXPECT_EQ(CycleState(year).statuses(), "NNNNPNNNNNNN");
        EXPECT_FALSE(PayrollOpening(year).hasMonthRows());
    }

    // Members are initialised in the order of declaration, and year needs previous.
    TestCompany previous{2023, INDUSTRIAL};
    Folder year = previous.addYear(2024);
};

TEST_F(Opening, FirstTimeKeepsTheEmployeesAndTheirBalances) {
    sweepOpening([](PayrollOpening& opening) { opening.openFirstTime(5); });
    // Whole rows are compared: the balance and the overtime hours stay, while the leftover bonus
    // and IVA go to 0.
    EXPECT_TRUE(CycleState(year).employees.at(0) ==
                employee(8, {{SALDO_ANT, 5},  {NO_HRS_X, 2},   {IMP_HRS_X, 0}, {BONO_OTRO, 0},
                             {BONO_OTROS, 0}, {FORMULARIO, 0}, {OTROD, 0},     {OTROSD, 0},
                             {DOSMIN, 0},     {IMPONIBLE, 0},  {RCIVA_IMP, 0}, {RCIVA_S2MN, 0},
                             {FISCO, 0},      {CONTRIB, 0},    {ANTERIOR, 0},  {ACTUALIZ, 0},
                             {TOTAL, 0},      {FAVOR, 0},      {UTILIZADO, 0}, {IVA, 0},
                             {SIGUIENTE, 0}}));
}

TEST_F(Opening, FromThePreviousYearTakesItsEmployeesAndWhatItsLastMonthLeft) {
    sweepOpening(
        [](PayrollOpening& opening) { EXPECT_EQ(opening.openFromPreviousYear(5), Refusal()); });

    const Rows employees = CycleState(year).employees;
    ASSERT_EQ(employees.size(), 3U);
    EXPECT_GT(employees[0][SALDO_ANT], 3000);
    EXPECT_EQ(employees[0][SALDO_ANT], previous.rows(pl_emplm::layout()).at(2)[SIGUIENTE]);
    EXPECT_EQ(employees[1][SALDO_ANT], 0);
    EXPECT_EQ(employees[2][SALDO_ANT], 77);
    EXPECT_EQ(employees[2][OTROD], 0);
}

TEST_F(Opening, ChangesNothingUnlessThePreviousYearIsClosedAndReadable) {
    const FolderState start(year);
    const auto open = [&] { return PayrollOpening(year).openFromPreviousYear(4); };

    Table::erase(previous.folder(), pl_emple::layout().name());
    EXPECT_THROW(open(), Error);

    // PL_EMPLE is still erased here, yet the answer is a refusal and not an Error, so the month's
    // lines are looked at before the employees are read.
    previous.update(
        pl_emplm::layout(), [](Row& row) { row.set(PROCESADO, status::open); }, where(NO_MES, 3));
    EXPECT_THAT(open().value().text, testing::StartsWith("Debe Procesar la Planilla"));
    EXPECT_TRUE(FolderState(year) == start);
}

}  // namespace
}  // namespace xud
