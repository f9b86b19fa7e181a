#include "payroll/core/screens/run.h"

#include <gmock/gmock.h>

#include <QAction>

#include "common/lock_retry.h"
#include "payroll/core/start_up.h"
#include "payroll/core/tables.h"
#include "payroll/screen_ties.h"
#include "platform/forms/application.h"
#include "platform/system/clock.h"
#include "tests/support/company/test_company.h"
#include "tests/support/hanging_writer.h"
#include "tests/support/pattern_matchers.h"
#include "tests/support/screens/clerk.h"

namespace xud {
namespace {

using namespace empresas;
using namespace std::chrono_literals;
using ::testing::AllOf;
using ::testing::HasSubstr;

class PayrollRun : public ::testing::Test {
protected:
    /// `patience` stands for the minute that the program waits at a table's gate.
    void start(std::optional<std::chrono::milliseconds> patience = {}) {
        status_.reset();
        clerk.act([this, patience] {
            std::optional<GateWait> wait;
            if (patience) wait.emplace(*patience);
            status_ = runPayroll(company.folder(), tieScreens);
        });
    }
    int exitStatus() const {
        clerk.waitUntil([this] { return clerk.look([this] { return status_.has_value(); }); });
        return status_.value();
    }
    void setFirstDay(Date first, Date last = {}) const {
        company.update(recordLayout(), [&](Row& row) {
            row.set(FECHA_INI, first);
            row.set(FECHA_FIN, last);
        });
    }
    bool isMenuGreyed() const {
        return clerk.look([] {
            return !Application::mainWindow()->findChild<QAction*>("padsueldos")->isEnabled();
        });
    }

    TestCompany company;
    Clerk clerk;

private:
    std::optional<int> status_;
};

TEST_F(PayrollRun, WritesItsFilesAndOpensTheLoginWhoseCancelReturnsToTheSelector) {
    company.update(recordLayout(), [](Row& row) { row.set(EMPRESA, "  PEÑA S.A."); });
    for (const int nulo : {0, 1}) {
        company.update(cn_codig::layout(), [&](Row& row) { row.set(cn_codig::nulo_cfijo, nulo); });
        start();
        EXPECT_EQ(clerk.screen(), "CN_PWYTC2");
        EXPECT_TRUE(isMenuGreyed());
        EXPECT_EQ(clerk.look([] { return Application::mainWindow()->windowTitle().toStdString(); }),
                  "PEÑA S.A.          GESTION : 2024     (01/01/2024  AL  31/12/2024)");
        clerk.click("CMD_CANCELAR");
        EXPECT_EQ(exitStatus(), 0);
        EXPECT_EQ(company.rows(cn_codig::layout()).at(0)[cn_codig::sw_cfijo], 1 - nulo);
    }
    EXPECT_EQ(company.folder().read(DIARIO),
              "diario1=  PEÑA S.A.\ndiario2=La Paz-Bolivia\ndiario3=01/01/2024  AL  31/12/2024\n"
              "gestione=2024\nciudade=La Paz\nfecha_inie=01/01/2024\nfecha_fine=31/12/2024\n");
}

TEST_F(PayrollRun, AFiscalYearWithoutAFirstDayOrOfNoTypeEndsTheWholeRun) {
    for (const Date first : {Date(), Date(today().year() - 1, 3, 1)}) {
        setFirstDay(first, today().plusDays(30));
        start();
        EXPECT_EQ(clerk.dismiss(), (Message{"ERROR!!! En Gestion  ", "Gestion"}));
        EXPECT_EQ(exitStatus(), endOfWholeRun);
        EXPECT_EQ(company.folder().hasFile(DIARIO), !first.isEmpty());
    }
}

TEST_F(PayrollRun, AMissingRecordOrSettingsTableIsNamedAndTheSelectorReturns) {
    for (const std::string table : {"CN_CODIG", "EMPRESAS"}) {
        Table::erase(company.folder(), table);
        start();
        EXPECT_THAT(clerk.dismiss().text, HasSubstr(table + ".DBF"));
        EXPECT_NE(exitStatus(), endOfWholeRun);
    }
}

TEST_F(PayrollRun, AStartWhileAnotherUserHangsInTheMiddleOfAStepTellsWhyItWaitsAndNamesTheTable) {
    {
        const HangingWriter other(company.folder(), 1min, [](const Folder& folder) {
            Table parameters(folder, pl_codig::layout());
            Table months(folder, pl_ctrlm::layout());
            writeTogether(
                {&parameters, &months}, [] {},
                [&] {
                    parameters.updateFirst({}, [](Row& row) { row.set(pl_codig::SW_BANTIG, 4); });
                    months.updateFirst({}, [](Row& row) { row.set(pl_ctrlm::NO_ANIO, 1999); });
                });
        });
        start(1s);
        clerk.waitUntil(
            [this] { return clerk.notice() == "Registro ucupado por otro usuario... "; });
        clerk.waitUntil(
            [this] { return clerk.look([] { return Application::frontWindow() != nullptr; }); });
        const Message refusal = clerk.dismiss();
        EXPECT_THAT(refusal.text, HasSubstr("PL_CODIG.DBF está en uso por otro usuario."));
        EXPECT_EQ(refusal.title, "Error del programa");
        EXPECT_EQ(exitStatus(), EXIT_FAILURE) << "the selector is to return";
        EXPECT_THAT(company.folder().files("*.JNL"), ::testing::SizeIs(2));
    }
    // Once the other user's step is over, the program starts.
    start();
    EXPECT_EQ(clerk.screen(), "CN_PWYTC2");
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_EQ(company.rows(pl_codig::layout()).at(0)[pl_codig::SW_BANTIG], 4);
    EXPECT_EQ(company.rows(pl_ctrlm::layout()).at(0)[pl_ctrlm::NO_ANIO], 1999);
}

TEST_F(PayrollRun, ATableLeftAsItIsIsToldAndTheLoginStillOpens) {
    company.folder().write("PL_EMPLE.JNL", "XUDJNL2F" + std::string(40, 'Z'));  // damaged
    start();
    EXPECT_THAT(clerk.dismiss().text,
                AllOf(HasSubstr("PL_EMPLE.JNL"), HasSubstr("recupere los datos del resguardo con "
                                                           "\"Importa Datos\"")));
    EXPECT_EQ(clerk.screen(), "CN_PWYTC2");
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(exitStatus(), 0);
    EXPECT_TRUE(company.folder().hasFile("PL_EMPLE.JNL"));
}

TEST_F(PayrollRun, ALoginThatCannotOpenIsAbortedIgnoredOrRetriedButNeverSkipped) {
    std::optional<Table> elsewhere(std::in_place, company.folder(), usuarios::layout(),
                                   Access::exclusive);
    start();
    EXPECT_TRUE(isMenuGreyed());
    EXPECT_THAT(clerk.answer(Answer::abort).text,
                MatchesPattern("Ha ocurrido un error:\n\nNúmero de error: 3\n"
                               "Mensaje de error: .*USUARIO.DBF.*\nLínea de código con error: .+\n"
                               "Número de línea del error: [0-9]+\nPrograma con error: .+"));
    EXPECT_EQ(exitStatus(), endOfWholeRun);

    start();
    clerk.answer(Answer::ignore);
    EXPECT_NE(exitStatus(), endOfWholeRun);

    start();
    elsewhere.reset();
    clerk.answer(Answer::retry);
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(exitStatus(), 0);
}

}  // namespace
}  // namespace xud
