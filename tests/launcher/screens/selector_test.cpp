#include "platform/forms/application.h"
#include "tests/launcher/screens/launcher_test.h"
#include "tests/support/pattern_matchers.h"
#include "tests/support/test_child.h"

namespace xud {
namespace {

using namespace empresas;
using namespace ::testing;

const Message noCompany{"Seleccione Empresa o Institucion ", "Seleccion de Empresa"};

using EmptySelector = LauncherTest;

TEST_F(EmptySelector, SaysSoOncePerEntryAndRefusesWhatNeedsACompany) {
    start();
    EXPECT_EQ(clerk.dismiss(), noCompany);
    EXPECT_EQ(clerk.focus(), "Grid1");
    clerk.type("\t\n");
    EXPECT_EQ(clerk.dismiss().text, "Debe seleccionar la empresa ");
    clerk.type("\t");
    EXPECT_EQ(clerk.focus(), "CMD_Add_Emp");

    for (const auto& [button, text] :
         {std::pair{"CMD_Add_Gest", "No existe empresa para adicionar gestión"},
          {"CMD_Mod_Emp", "No existe empresa para modificar datos"},
          {"CMD_Del_Emp", "No existe empresa para borrar"}}) {
        clerk.click(button);
        EXPECT_EQ(clerk.dismiss().text, text);
        EXPECT_EQ(clerk.dismiss(), noCompany);
        EXPECT_EQ(clerk.focus(), "Grid1");
    }
    clerk.click("Command3");
    EXPECT_FALSE(running);
}

TEST_F(EmptySelector, OffersTheVersionUpdateWhichRefusesAndEndsTheLauncher) {
    start();
    clerk.dismiss();
    clerk.click("CMD_Act_Ver");
    EXPECT_EQ(clerk.focus(), "CMD_Examinar");
    clerk.press("Alt+E");
    clerk.pick(install.templateFolder());
    EXPECT_EQ(clerk.text("txtrutae_"), install.templateFolder().toString());
    clerk.press("Alt+A");
    EXPECT_THAT(clerk.dismiss().text,
                MatchesPattern("Opción no permitida en la versión [0-9.]+  "));
    clerk.press("Alt+C");
    EXPECT_FALSE(running);
}

class Selector : public LauncherTest {
protected:
    Selector() {
        install.addCompany("Illimani", {2016, 2015, 2014}, 1020304025);
        install.addCompany("Borrada");
        install.addCompany("Peña 01", {2024}, 0);
        install.changeRegister(where(COD_EMP, "02"), [](Row& row) { row.set(EMP_DELE, true); });
        start();
    }

    /// Opens the highlighted year of the first company, whose program ends with that status.
    void runPayrollEndingWith(int status) {
        const Folder year = install.at("01-EMPRE/2016");
        year.erase("STARTED");
        year.erase("STATUS");
        Folder(testChild().parent_path())
            .copyAs(toText(testChild().filename()), year, InstallTree::payrollProgram);
        clerk.type("\n\n");
        clerk.waitUntil([&] { return year.hasFile("STARTED"); });
        EXPECT_FALSE(clerk.look([] { return Application::mainWindow()->isVisible(); }));
        EXPECT_EQ(clerk.notice(), "");
        year.write("STATUS", std::to_string(status));
    }
};

TEST_F(Selector, ChoosesACompanyOnlyInTheNameColumn) {
    EXPECT_THAT(clerk.column("Grid1"), ElementsAre("01  Illimani", "03  Peña 01"));
    EXPECT_THAT(clerk.column("Grid1", 1), ElementsAre("1020304025", ""));
    EXPECT_THAT(clerk.column("List2"), ElementsAre("2014", "2015", "2016"));
    clerk.press("Down");
    EXPECT_THAT(clerk.column("List2"), ElementsAre("2024"));

    clerk.clickCell("Grid1", 0, 1);
    EXPECT_THAT(clerk.column("List2"), IsEmpty());
    clerk.click("CMD_Del_Emp");
    EXPECT_EQ(clerk.dismiss(),
              (Message{"Seleccione empresa", "Borrado de empresa ", Icon::information}));
    EXPECT_EQ(clerk.text("List2"), "2016");

    clerk.click("Text1");
    clerk.press("Left");
    clerk.doubleClickCell("List2", 0, 0);
    EXPECT_EQ(clerk.dismiss().text, "Debe seleccionar la Empresa ");

    clerk.click("CMD_Act_Ver");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("no debe existir empresas"));
    clerk.closeWindow();
    EXPECT_FALSE(running);
}

TEST_F(Selector, SearchesByNameOrByNit) {
    const struct {
        const char* box;
        const char* typed;
        std::size_t matches;
    } searches[] = {{"Text1", "01", 2},  {"Text2", "304", 1}, {"Text1", "borr", 0},
                    {"Text2", "0", 2},   {"Text2", "9", 0},   {"Text2", "", 2},
                    {"Text1", " PEÑ", 1}};
    for (const auto& [box, typed, matches] : searches) {
        clerk.fill(box, typed);
        EXPECT_EQ(clerk.column("Grid1").size(), matches) << typed;
        EXPECT_EQ(clerk.text("Text1") + clerk.text("Text2"), typed);
        EXPECT_THAT(clerk.column("List2"), IsEmpty());
    }
    EXPECT_FALSE(clerk.isVisible("Image1"));
    clerk.type("\n");
    EXPECT_EQ(clerk.text("List2"), "2024");
    EXPECT_EQ(clerk.text("Text1"), "");
    EXPECT_THAT(clerk.column("Grid1"), ElementsAre("03  Peña 01"));

    for (const char* nit : {"304\n", "999\n"}) {
        clerk.fill("Text2", nit);
        EXPECT_EQ(clerk.focus(), "Grid1");
        EXPECT_THAT(clerk.column("List2"), IsEmpty());
    }
}

TEST_F(Selector, ComesBackAfterThePayrollProgramUnlessThatEndsTheWholeRun) {
    runPayrollEndingWith(1);
    clerk.waitUntil([&] { return clerk.screen() == "MAIN1P"; });
    runPayrollEndingWith(endOfWholeRun);
    clerk.waitUntil([&] { return !running; });
}

TEST_F(Selector, ComesBackAfterAYearThatCannotBeStarted) {
    clerk.type("\n\n");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("No se pudo ejecutar"));

    install.at("01-EMPRE/2015").erase(InstallTree::payrollProgram);
    install.addCompany("Sajama");
    clerk.doubleClickCell("List2", 1, 0);
    EXPECT_EQ(clerk.dismiss(),
              (Message{"No existe la Gestión Seleccionada", "Gestión inexistente"}));
    EXPECT_THAT(clerk.column("Grid1"), Contains("04  Sajama"));

    install.changeRegister({}, [](Row& row) { row.set(DIR1, "../XUD-VOQV"); });
    clerk.type("\n\n");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("no es un nombre válido"));
    EXPECT_EQ(clerk.screen(), "MAIN1P");
}

}  // namespace
}  // namespace xud
