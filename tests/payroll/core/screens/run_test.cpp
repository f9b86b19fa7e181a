/*
 * Runs the payroll program from its start to its exit status on the folder of a test company. The
 * status tells the caller whether to go back to the selector or to end the whole run, so nearly
 * every path here ends by checking it. The tests damage or hold the company's tables before a
 * start, then follow what the clerk is told and whether the login opens. The longest one also
 * carries out the remedy that the message gives and starts again.
 */
#include "payroll/core/screens/run.h"

#include <gmock/gmock.h>

#include <QAction>

#include "common/lock_retry.h"
#include "common/passwords.h"
#include "installer/template_folder.h"
#include "payroll/core/company_data.h"
#include "payroll/core/start_up.h"
#include "payroll/core/tables.h"
#include "payroll/core/users.h"
#include "payroll/exchange/backup.h"
#include "payroll/screen_ties.h"
#include "platform/forms/application.h"
#include "platform/system/clock.h"
#include "tests/support/company/folder_state.h"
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

// Holds one company, one clerk and the status of the latest run. A test calls `start`, works the
// windows that appear, and then calls `exitStatus`, which waits for the run to end.
class PayrollRun : public ::testing::Test {
protected:
    /// `patience` stands for the minute that the program waits at a table's gate.
    void start(std::optional<std::chrono::milliseconds> patience = {}) {
        // Forgets the status of the run before, so that `exitStatus` cannot return it while the
        // new run is still going on.
        status_.reset();
        clerk.act([this, patience] {
            // Lives in the same scope as the call of `runPayroll`, so a shortened wait holds for
            // the whole run and ends with it.
            std::optional<GateWait> wait;
            if (patience) wait.emplace(*patience);
            status_ = runPayroll(company.folder(), tieScreens);
        });
    }
    int exitStatus() const {
        // The run has to be able to end by now: a window still waiting for an answer would keep
        // the status empty.
        clerk.waitUntil([this] { return clerk.look([this] { return status_.has_value(); }); });
        return status_.value();
    }
    // Without a second argument the last day is stored empty.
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
    // Empty while the program runs.
    std::optional<int> status_;
};

TEST_F(PayrollRun, WritesItsFilesAndOpensTheLoginWhoseCancelReturnsToTheSelector) {
    company.update(recordLayout(), [](Row& row) { row.set(EMPRESA, "  PEÑA S.A."); });
    // `sw_cfijo` is stored as the opposite of `nulo_cfijo`: 0 gives 1, and 1 gives 0. The second
    // pass also shows that the flag is written anew at each start and not just the first time.
    for (const int nulo : {0, 1}) {
        company.update(cn_codig::layout(), [&](Row& row) { row.set(cn_codig::nulo_cfijo, nulo); });
        start();
        EXPECT_EQ(clerk.screen(), "CN_PWYTC2");
        EXPECT_TRUE(isMenuGreyed());
        // The title shows the company's name without its leading blanks, while the file read below
        // keeps them.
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
    // The empty date comes first because its run must end before `DIARIO` is written. The second,
    // 1 March of last year, gets as far as writing the file and is refused after that. A last day
    // 30 days ahead keeps the year from being over already.
    for (const Date first : {Date(), Date(today().year() - 1, 3, 1)}) {
        setFirstDay(first, today().plusDays(30));
        start();
        EXPECT_EQ(clerk.dismiss(), (Message{"ERROR!!! En Gestion  ", "Gestion"}));
        EXPECT_EQ(exitStatus(), endOfWholeRun);
        EXPECT_EQ(company.folder().hasFile(DIARIO), !first.isEmpty());
    }
}

TEST_F(PayrollRun, AMissingRecordOrSettingsTableIsNamedAndTheSelectorReturns) {
    // `CN_CODIG` is still missing in the second pass, yet the message must name `EMPRESAS`. Both
    // failures go back to the selector and do not end the whole run.
    for (const std::string table : {"CN_CODIG", "EMPRESAS"}) {
        Table::erase(company.folder(), table);
        start();
        EXPECT_THAT(clerk.dismiss().text, HasSubstr(table + ".DBF"));
        EXPECT_NE(exitStatus(), endOfWholeRun);
    }
}

TEST_F(PayrollRun, AStartWhileAnotherUserHangsInTheMiddleOfAStepTellsWhyItWaitsAndNamesTheTable) {
    {
        // The other user's step changes two tables and hangs partway, still holding them. It lasts
        // until this object goes out of scope, which is why it has a block of its own.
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
        // One second of patience instead of a minute, so that the refusal comes within the test.
        start(1s);
        // The notice comes first, while the program is still waiting; the refusal appears once its
        // patience is used up.
        clerk.waitUntil(
            [this] { return clerk.notice() == "Registro ucupado por otro usuario... "; });
        clerk.waitUntil(
            [this] { return clerk.look([] { return Application::frontWindow() != nullptr; }); });
        const Message refusal = clerk.dismiss();
        EXPECT_THAT(refusal.text, HasSubstr("PL_CODIG.DBF está en uso por otro usuario."));
        EXPECT_EQ(refusal.title, "Error del programa");
        EXPECT_EQ(exitStatus(), EXIT_FAILURE) << "the selector is to return";
        // One journal for each table of the step: the refused start must leave them to the user
        // whose step is still going on.
        EXPECT_THAT(company.folder().files("*.JNL"), ::testing::SizeIs(2));
    }
    // Once the other user's step is over, the program starts.
    start();
    EXPECT_EQ(clerk.screen(), "CN_PWYTC2");
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(exitStatus(), 0);
    // Both changes are there, so the step was completed as a whole and the refused start did not
    // undo it.
    EXPECT_EQ(company.rows(pl_codig::layout()).at(0)[pl_codig::SW_BANTIG], 4);
    EXPECT_EQ(company.rows(pl_ctrlm::layout()).at(0)[pl_ctrlm::NO_ANIO], 1999);
}

TEST_F(PayrollRun, ATableLeftAsItIsIsToldAndTheLoginStillOpens) {
    for (const std::string table : {"PL_EMPLE", "CN_TC", "CN_UFV"}) {
        // The journal has a proper beginning but a body that cannot be read, so the program cannot
        // tell what to undo and leaves the table as it is.
        company.folder().write(table + ".JNL", "XUDJNL2F" + std::string(40, 'Z'));  // damaged
        start();
        EXPECT_THAT(clerk.dismiss().text,
                    AllOf(HasSubstr(table + ".JNL"), HasSubstr("Recupere los datos del resguardo "
                                                               "con \"Importa Datos\"")));
        EXPECT_EQ(clerk.screen(), "CN_PWYTC2");
        // Logs in as the administrator, since the remedy in the message is a bar of the menu,
        // which stays greyed until the login.
        clerk.type("\n\n\nadmin\nclave\n\n");
        EXPECT_FALSE(isMenuGreyed()) << "the import is to be within reach";
        clerk.act([] { Application::mainWindow()->findChild<QAction*>("padsalir")->trigger(); });
        clerk.click("CmdNoAhora");
        EXPECT_EQ(exitStatus(), 0);
        // The journal outlasts the run, as nothing has been recovered yet. The test erases it so
        // that the next table is told of alone.
        EXPECT_TRUE(company.folder().hasFile(table + ".JNL"));
        company.folder().erase(table + ".JNL");
    }
}

/// A step of tables that the import does not replace, cut with its journals in force and one of
/// them damaged since, is told once, and put back as the message says.
TEST_F(PayrollRun, AStepLeftAsItIsThatNoImportPutsBackIsToldOnceWithARemedyThatWorks) {
    const Folder& folder = company.folder();
    // A fresh folder made from the installed template. The messages name it as the source of the
    // clean tables, and the remedies below copy from it.
    const Folder model = company.install().templateFolder().make();
    writeTemplateTables(model, {scrambledForm(testPassword), scrambledForm(testPassword)});
    // Writes the `CN_EMPRESAS.DBF` that the remedy later copies back under the name
    // `EMPRESAS.DBF`.
    copyCompanyRecord(folder);  // as the last backup did
    const Rows backedUp = company.rows(recordLayout());
    // A changed name and NIT make the save a real change. The NIT is looked up in `CN_CODIG` at
    // the end, and the name must be gone from the record after the remedy.
    CompanyData data = CompanyTables(folder).read();
    data.name = "PEÑA S.A.";
    data.nit = 555;

    const std::string here = "copie en la carpeta " + folder.toString() + ' ';
    const std::string fromModel = " de la carpeta " + model.toString();
    const std::string companyData =
        ", y vuelva a entrar: luego grabe otra vez los datos de la empresa con \"Edita datos de la "
        "empresa\".";
    // The expected text is spelled out in full because the clerk has to follow it to the letter,
    // with file names and folders in place.
    const std::string companyStep =
        "las tablas CN_CODIG y EMPRESAS pudieron quedar a medias, y no se sabe cómo deshacerlos. "
        "No se cambió ninguna de ellas. Para recuperarlas, " +
        here + "el archivo CN_CODIG.DBF" + fromModel +
        " y el archivo CN_EMPRESAS.DBF que dejó en ella el último respaldo, con el nombre "
        "EMPRESAS.DBF; borre de ella los archivos CN_CODIG.JNL y EMPRESAS.JNL" +
        companyData;
    // Serves twice: as the step that is cut off, and after the remedy as proof that the data can
    // be entered again.
    const auto saveCompanyData = [&](const Folder& in) {
        CompanyTables(in).save(data, neverWaits);
    };
    const auto addUser = [](const Folder& in) {
        Table users(in, usuarios::layout());
        xud::addUser(users, "ANA", "CLAVE", neverWaits);
    };
    // Changes `CN_CODIG` alone, unlike the company data, which change it together with `EMPRESAS`.
    // That is why the two cases expect different messages for the same damaged journal.
    const auto setFlag = [](const Folder& in) {
        Table settings(in, cn_codig::layout());
        writeLocked(settings, neverWaits, [&] {
            settings.updateFirst({}, [](Row& row) { row.set(cn_codig::sw_cfijo, 7); });
        });
    };
    // One interrupted step for each row: what was being saved, the journal to damage, the text
    // expected, whether the login still opens, and the copying that the text asks for.
    const struct {
        const char* what;
        std::function<void(const Folder&)> step;
        std::string damaged;
        std::string told;
        bool reachesTheLogin;
        std::function<void()> remedy;
    } cases[] = {
        {"the company data, a member's journal", saveCompanyData, "EMPRESAS.JNL", companyStep,
         false,
         [&] {
             model.copy("CN_CODIG.DBF", folder);
             folder.copyAs("CN_EMPRESAS.DBF", folder, "EMPRESAS.DBF");
         }},
        {"the company data, the leader's journal", saveCompanyData, "CN_CODIG.JNL", companyStep,
         false,
         [&] {
             model.copy("CN_CODIG.DBF", folder);
             folder.copyAs("CN_EMPRESAS.DBF", folder, "EMPRESAS.DBF");
         }},
        {"a new user", addUser, "USUARIO.JNL",
         "la tabla USUARIO pudieron quedar a medias, y no se sabe cómo deshacerlos. No se cambió "
         "la tabla. Para recuperarla, " +
             here + "el archivo USUARIO.DBF" + fromModel +
             "; borre de ella el archivo USUARIO.JNL, y vuelva a entrar: luego vuelva a crear con "
             "\"Nuevo usuario\" los usuarios que faltan, y sus accesos con \"Acceso a usuario\".",
         false, [&] { model.copy("USUARIO.DBF", folder); }},
        {"the suite's flag", setFlag, "CN_CODIG.JNL",
         "la tabla CN_CODIG pudieron quedar a medias, y no se sabe cómo deshacerlos. No se cambió "
         "la tabla. Para recuperarla, " +
             here + "el archivo CN_CODIG.DBF" + fromModel +
             "; borre de ella el archivo CN_CODIG.JNL" + companyData,
         true, [&] { model.copy("CN_CODIG.DBF", folder); }},
    };
    // The folder before any step. Every case starts again from it, so the rows do not depend on
    // each other.
    const FolderState sound(folder);
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.what);
        std::optional<FolderState> cut;
        // Cuts the step off on a failing file system, starting from the sound folder, and keeps
        // the first state in which every journal present is in force.
        sweep(
            Fault::cutOff, [&] { sound.restoreIn(folder); },
            [&](FileSystem& system) { tried.step(Folder(folder.path(), system)); },
            [&](bool) {
                // In force means that the journal exists and begins with its mark.
                const auto inForce = [&](const std::string& journal) {
                    return folder.hasFile(journal) && folder.read(journal).starts_with("XUDJNL2F");
                };
                const std::vector<std::string> journals = folder.files("*.JNL");
                // The damaged journal is tested by itself because `all_of` is also true for an
                // empty list.
                if (!cut && inForce(tried.damaged) && std::ranges::all_of(journals, inForce)) {
                    cut.emplace(folder);
                }
            });
        // Stops here if no cut left the journals in force, since `cut` is used below without
        // another check.
        ASSERT_TRUE(cut.has_value());
        std::string& journal = cut->files.at(tried.damaged);
        // Overwrites eight bytes in the middle: in a journal of 200 bytes, those from 100 to 107.
        // The length stays the same, and so does the mark at the start, so the file still looks
        // like a journal in force. The change is made in `cut` itself, which the folder is
        // compared with later.
        journal.replace(journal.size() / 2, 8, 8, 'Z');
        cut->restoreIn(folder);

        start();
        EXPECT_THAT(clerk.dismiss().text,
                    AllOf(HasSubstr(folder.toString() + tried.damaged + " está dañado: "),
                          HasSubstr(tried.told)));
        if (tried.reachesTheLogin) {
            EXPECT_EQ(clerk.screen(), "CN_PWYTC2");
            clerk.click("CMD_CANCELAR");
            EXPECT_EQ(exitStatus(), 0);
        } else {
            EXPECT_EQ(exitStatus(), EXIT_FAILURE) << "the selector is to return";
        }
        // `DIARIO` is taken out because a start may write it. Anything else that differs from the
        // cut state means that the program touched a table or journal it had declared unreadable.
        FolderState left(folder);
        left.files.erase(DIARIO);
        EXPECT_TRUE(left == *cut) << "a table was written";

        tried.remedy();
        // The remedies copy the tables; erasing the journals is the other half of what the message
        // asks for.
        for (const std::string& left : folder.files("*.JNL")) folder.erase(left);
        start();
        // The login comes up with no message before it: the trouble is told once and not again
        // after the remedy.
        EXPECT_EQ(clerk.screen(), "CN_PWYTC2");
        clerk.click("CMD_CANCELAR");
        EXPECT_EQ(exitStatus(), 0);
        // Nothing of the interrupted steps is left: the record is that of the backup, the user ANA
        // is missing, and the flag is 1 and not 7.
        EXPECT_EQ(company.rows(recordLayout()), backedUp);
        EXPECT_THAT(company.rows(usuarios::layout()), ::testing::SizeIs(2));
        EXPECT_EQ(company.rows(cn_codig::layout()).at(0)[cn_codig::sw_cfijo], 1);
        // Follows the last part of the message, saving the company data again, and shows that the
        // restored tables accept it.
        saveCompanyData(folder);
        EXPECT_EQ(company.rows(cn_codig::layout()).at(0)[cn_codig::NIT], 555);
    }
}

TEST_F(PayrollRun, ALoginThatCannotOpenIsAbortedIgnoredOrRetriedButNeverSkipped) {
    // Held in an `optional` so that the test can let go of the table between two answers.
    std::optional<Table> elsewhere(std::in_place, company.folder(), usuarios::layout(),
                                   Access::exclusive);
    start();
    EXPECT_TRUE(isMenuGreyed());
    EXPECT_THAT(clerk.answer(Answer::abort).text,
                MatchesPattern("Ha ocurrido un error:\n\nNúmero de error: 3\n"
                               "Mensaje de error: .*USUARIO.DBF.*\nLínea de código con error: .+\n"
                               "Número de línea del error: [0-9]+\nPrograma con error: .+"));
    // The three answers differ in where they lead: abort ends the whole run, ignore goes back to
    // the selector without a login, and retry opens the login once the table is free.
    EXPECT_EQ(exitStatus(), endOfWholeRun);

    start();
    clerk.answer(Answer::ignore);
    EXPECT_NE(exitStatus(), endOfWholeRun);

    start();
    // Released while the error is still on the screen, so the retry has to open the table anew to
    // succeed.
    elsewhere.reset();
    clerk.answer(Answer::retry);
    clerk.click("CMD_CANCELAR");
    EXPECT_EQ(exitStatus(), 0);
}

}  // namespace
}  // namespace xud
