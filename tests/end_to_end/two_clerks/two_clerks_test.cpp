/*
 * End-to-end tests in which the clerk in the payroll window and a child process change the same
 * company folder at once. The fixture starts the child on a task, waits for its "ready" file, and
 * later writes "go" and waits for it to end with status 0. Between these two calls a test checks
 * what the window does while tables are locked, half committed or held open. Tasks that hold
 * nothing finish first, and the window then acts on what it read before them. Results are read
 * back from the tables or by comparing snapshots of the folder.
 */
#include "payroll/monthly/month_entry.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_months.h"
#include "tests/support/payroll/payroll_screen_test.h"
#include "tests/support/test_child.h"

// The clerk of this program works the payroll window while a second clerk, a program of its own,
// works on the same folder through the operations, so that their locks and exclusive openings meet
// as those of two users do.

namespace xud {
namespace {

using namespace record;
using testing::HasSubstr;

// Column numbers in Grid1, counted like its rows from 0. Amounts typed under commissions are
// stored in BONO_OTRO, those under form110 in FORMULARIO.
constexpr int commissions = 7;
constexpr int form110 = 11;
constexpr auto lockWait = "Registro ucupado por otro usuario... ";

/// A calendar fiscal year in which March is open, with one employee.
class TwoClerks : public PayrollScreenTest {
public:
    // A test that fails before letGo() leaves the child waiting for "go", so it is killed and
    // waited for here, before the folders it works in are destroyed. A child that has a status has
    // already ended and is left alone.
    ~TwoClerks() override {
        if (!other_ || other_->status()) return;
        other_->kill();
        other_->wait();
    }

protected:
    TwoClerks() {
        company.addDivision(1, "VENTAS", 1);
        company.append(pl_emple::layout(), {employee(1, {{UFV_INI, 2.4_dec}})});
        company.openMonth(3);
    }

    /// Starts the other clerk on a task, and returns once it has done it or holds what it took.
    void start(const std::vector<std::string>& task) {
        // The child takes its first argument as the folder for signals and its working folder as
        // the company's.
        std::vector<std::string> arguments{toText(signals_.path())};
        arguments.insert(arguments.end(), task.begin(), task.end());
        other_.emplace(Command{testChild(), arguments, company.folder().path()});
        // Waiting for the status too keeps a refused task, which never writes "ready", from
        // holding up the test.
        clerk.waitUntil([&] { return signals_.hasFile("ready") || other_->status(); });
        // The file decides, not the status: "enter" and "close" write "ready" as their last step
        // and may have ended by now.
        if (!signals_.hasFile("ready")) {
            throw std::runtime_error("the other clerk ended with " +
                                     std::to_string(*other_->status()));
        }
    }

    /// Lets the other clerk go on from what it holds, and waits until it has ended well.
    void letGo() {
        // Only "raise", "hang" and "keep" look for this file. For the other tasks this call just
        // waits for the end.
        signals_.write("go", "");
        clerk.waitUntil([&] { return other_->status().has_value(); });
        EXPECT_EQ(other_->status(), 0);
    }

    // One letter for each month: once March is closed, the third is S and the fourth, now the open
    // month, is P.
    std::string statuses() const { return CycleState(company.folder()).statuses(); }

    // Neither "ready" nor "go" is removed, so a test can start only one clerk: a second start()
    // would return at once on the old "ready".
    const TempFolder signals_;
    std::optional<Process> other_;
};

TEST_F(TwoClerks, AComputationWaitsForTheOtherClerksLockLettingNothingThroughAndKeepsBothWrites) {
    open("pl_pplanilla");
    clerk.fill("TxtUFV_FIN", "2.41");
    clerk.clickCell("Grid1", 0, commissions);
    clerk.type("100");
    start({"raise", "1", "6000"});

    clerk.press("Alt+P");
    EXPECT_EQ(clerk.notice(), lockWait);
    // Neither the cancel button nor its key gets through during the wait; the screen and the
    // notice stay as they were.
    clerk.click("CMD_Cancelar");
    clerk.press("Alt+C");
    EXPECT_EQ(clerk.screen(), "pl_pplanilla");
    EXPECT_EQ(clerk.notice(), lockWait);

    letGo();
    clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
    EXPECT_EQ(clerk.dismiss().text, "Proceso de la Planilla Concluido");
    EXPECT_TRUE(isAtMenu());
    const Row line = company.rows(pl_emplm::layout()).at(0);
    // The window was opened before the raise, yet the line has the pay committed during the wait:
    // 6000 + 100 of commissions = 6100.
    EXPECT_EQ(line[BASICO], 6000);
    EXPECT_EQ(line[BONO_OTRO], 100);
    EXPECT_EQ(line[GANADO], 6100);
    EXPECT_EQ(company.rows(pl_emple::layout()).at(0)[TBASICO], 6000);
}

TEST_F(TwoClerks, AReaderHeldUpByTheOtherClerksCommitSaysSoStaysAtWorkAndThenSeesItWhole) {
    start({"hang", "1", "6000"});
    open("pl_pplanilla");
    EXPECT_EQ(clerk.notice(), lockWait);
    // The child is still inside its commit, so the notice above comes from a commit under way.
    EXPECT_EQ(other_->status(), std::nullopt);

    letGo();
    clerk.waitUntil([&] { return clerk.screen() == "pl_pplanilla"; });
    EXPECT_EQ(clerk.text("TxtBasico"), "6,000.00");
}

TEST_F(TwoClerks, ACloseThatWaitsForTheOtherClerksLockKeepsWhatTheyWrote) {
    computeTestMonth(company, 3);
    open("pl_cierre");
    // The raise comes after March was computed, so the close has to carry over the new pay from
    // the employee's row, not an earlier copy.
    start({"raise", "1", "6000"});

    clerk.click("Cmd_Ok");
    clerk.answer(Answer::yes);
    EXPECT_EQ(clerk.notice(), lockWait);
    clerk.click("Cmd_nOk");
    EXPECT_EQ(clerk.screen(), "pl_cierre");

    letGo();
    clerk.waitUntil([&] { return clerk.screen() != "pl_cierre"; });
    EXPECT_EQ(clerk.dismiss().text, "Se realizó el Proceso de Cierre de la Planilla de  MARZO");
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(statuses(), "NNSPNNNNNNNN");
    const Row carried = company.rows(pl_emple::layout()).at(0);
    EXPECT_EQ(carried[BASICO], 6000);
    EXPECT_EQ(carried[TBASICO], 6000);
    // The closing UFV of March becomes the opening one of April.
    EXPECT_EQ(carried[UFV_INI], testUfv(Date(2024, 3, 31)));
}

TEST_F(TwoClerks, ScreensThatNeedTheTablesToThemselvesDoNotOpenWhileTheOtherClerkHasThemOpen) {
    start({"keep"});
    // Each screen is paired with the table that its refusal names.
    for (const auto& [screen, table] : {std::pair{"pl_inic", "PL_EMPLE"},
                                        {"pl_exp_p", "PL_EMPLE"},
                                        {"pl_pplanillaag", "PL_PLANAG"},
                                        {"pl_trixls", "PL_GEN_PXLS"},
                                        {"pl_mesxls", "PL_GEN_PXLSM"}}) {
        open(screen);
        EXPECT_THAT(clerk.dismiss().text, HasSubstr(std::string(table) + ".DBF está en uso"))
            << screen;
        EXPECT_TRUE(isAtMenu()) << screen;
    }

    open("pl_index");
    clerk.press("Alt+A");
    // This screen doesn't stop at the first table in use: it gives one message for each, in this
    // order, before it returns to the menu.
    for (const char* table : {"PL_EMPLE", "PL_DIVI", "PL_GEN_PXLS", "PL_PLANAG", "PL_PLANPRIM"}) {
        clerk.waitUntil([&] { return clerk.screen() != "pl_index"; });
        EXPECT_THAT(clerk.dismiss().text, HasSubstr(std::string(table) + ".DBF está en uso"));
    }
    clerk.waitUntil([&] { return isAtMenu(); });

    letGo();
    open("pl_inic");
    EXPECT_EQ(clerk.screen(), "pl_inic");
}

TEST_F(TwoClerks, AComputationOfAMonthThatTheOtherClerkHasClosedIsRefusedBeforeAnyWrite) {
    // The window is opened while March is still open, so what it shows is out of date when Alt+P
    // is pressed.
    open("pl_pplanilla");
    clerk.fill("TxtUFV_FIN", "2.41");
    start({"close"});
    letGo();
    ASSERT_EQ(statuses(), "NNSPNNNNNNNN");
    // Taken after letGo(), when the child has ended and can write nothing more.
    const FolderState closed(company.folder());

    clerk.press("Alt+P");
    EXPECT_EQ(clerk.dismiss(), noOpenMonth);
    EXPECT_EQ(clerk.screen(), "pl_pplanilla");
    EXPECT_TRUE(FolderState(company.folder()) == closed);
}

TEST_F(TwoClerks, AComputationKeepsWhatTheOtherClerkStoredMeanwhileUnlessItChangesItToo) {
    company.append(pl_emple::layout(), {employee(2, {{UFV_INI, 2.4_dec}, {BASICO, 12000}})});
    const auto typeInto = [&](int row, int column, const std::string& amount) {
        clerk.clickCell("Grid1", row, column);
        clerk.type(amount);
    };
    open("pl_pplanilla");
    clerk.fill("TxtUFV_FIN", "2.41");
    typeInto(0, commissions, "100");
    typeInto(1, commissions, "100");
    typeInto(1, form110, "1500");
    // Only form 110 of employee 2 clashes, 1500 here against 2000 there; employee 1 is untouched
    // by the other clerk.
    start({"enter", "2", "2000"});
    letGo();
    const FolderState entered(company.folder());

    // Both stored a form 110 for employee 2: nothing is stored, and the grid shows what is.
    clerk.press("Alt+P");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("El empleado 2-PEÑA MAMANI ANA MARÍA fue "
                                                "modificado por otro usuario"));
    EXPECT_TRUE(FolderState(company.folder()) == entered);
    EXPECT_EQ(clerk.column("Grid1", form110)[1], "2000.00");
    // The refusal drops everything typed for employee 2, the 100 of commissions included, but
    // keeps what was typed for employee 1.
    EXPECT_EQ(clerk.column("Grid1", commissions)[1], "");
    EXPECT_EQ(clerk.column("Grid1", commissions)[0], "100.00");

    // The other entries of that employee are kept as the other clerk stored them.
    typeInto(1, commissions, "50");
    clerk.press("Alt+P");
    clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
    EXPECT_EQ(clerk.dismiss().text, "Proceso de la Planilla Concluido");
    const Rows lines = company.rows(pl_emplm::layout());
    ASSERT_EQ(lines.size(), 2U);
    EXPECT_EQ(lines[0][BONO_OTRO], 100);
    EXPECT_EQ(lines[1][BONO_OTRO], 50);
    // The 1500 is gone for good: the second attempt changes only commissions, so the stored 2000
    // stands.
    EXPECT_EQ(lines[1][FORMULARIO], 2000);
}

TEST_F(TwoClerks, ACloseOfAMonthThatTheOtherClerkHasClosedFails) {
    computeTestMonth(company, 3);
    open("pl_cierre");
    EXPECT_EQ(clerk.text("Label2"), "MES A CERRAR  MARZO");
    start({"close"});
    letGo();
    const FolderState closed(company.folder());

    // The window still offers March, which it read before the other clerk closed it.
    clerk.click("Cmd_Ok");
    clerk.answer(Answer::yes);
    EXPECT_EQ(clerk.dismiss(), (Message{"ERROR! en el cierre del mes ", "Error de datos"}));
    EXPECT_TRUE(FolderState(company.folder()) == closed);
    EXPECT_EQ(statuses(), "NNSPNNNNNNNN");
}

}  // namespace
}  // namespace xud
