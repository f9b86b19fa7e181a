#include "payroll/exchange/tables.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace record;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;

const Message written{"DATOS GENERADOS  ", "EXPORTACION"};

class TaxFilesScreen : public PayrollScreenTest {
protected:
    TaxFilesScreen() {
        const Rows rows = {
            employee(1, {{ANIO, 2024}, {NO_MES, 2}, {GANADO, 7000.40_dec}, {IVA, 10.50_dec}}),
            employee(2, {{ANIO, 2024},
                         {NO_MES, 2},
                         {GANADO, 8000.60_dec},
                         {FORMULARIO, 3},
                         {SIGUIENTE, 4}})};
        company.append(pl_emple::layout(), rows);
        company.append(pl_emplm::layout(), rows);
    }

    TempFolder destination;
};

TEST_F(TaxFilesScreen, ChecksTheFolderAndThenTheNit) {
    company.update(empresas::recordLayout(), [](Row& row) { row.set(empresas::NO_RUC, 0); });
    open("pl_exp_p");
    clerk.press("Alt+I");
    EXPECT_EQ(clerk.dismiss(),
              (Message{"INGRESE LA RUTA PARA LA EXPORTACION ", "NO EXISTE DIRECTORIO"}));
    clerk.type(" nada");
    clerk.press("Alt+I");
    EXPECT_EQ(clerk.dismiss(), (Message{"NO EXISTE LA RUTA ( nada )", "NO EXISTE DIRECTORIO"}));
    EXPECT_EQ(clerk.focus(), "TxtRuta");

    clerk.press("Alt+E");
    clerk.pick(std::nullopt);
    EXPECT_EQ(clerk.text("TxtRuta"), "");
    clerk.press("Alt+E");
    clerk.pick(destination);
    EXPECT_EQ(clerk.text("TxtRuta"), destination.toString());

    for (const char* button : {"CmdIncorporar", "CmdDependientes", "CmdReporte"}) {
        clerk.click(button);
        EXPECT_EQ(clerk.dismiss().title, "NIT VACIO");
    }
    EXPECT_THAT(destination.files(), IsEmpty());
    EXPECT_FALSE(company.folder().sub("IMPORTAR").exists());
}

TEST_F(TaxFilesScreen, ShowsTheTotalsThenWritesTheRcIvaFileAndCloses) {
    open("pl_exp_p");
    clerk.choose("CmbMesIva", 2);
    clerk.click("CmdReporte");
    EXPECT_THAT(clerk.column("Grid1", 0), ::testing::Each("PEÑA MAMANI ANA MARÍA"));
    EXPECT_THAT(clerk.column("Grid1", 4), ElementsAre("4000001", "4000002"));
    EXPECT_THAT(clerk.column("Grid1", 5), ElementsAre("7,000.00", "8,001.00"));
    EXPECT_THAT((std::array{clerk.text("TxtGanado"), clerk.text("TxtFormulario"),
                            clerk.text("TxtIva"), clerk.text("TxtSiguiente")}),
                ElementsAre("15,001.00", "3.00", "11.00", "4.00"));
    clerk.closeWindow();
    EXPECT_EQ(clerk.screen(), "pl_total");
    clerk.press("Alt+S");

    const Folder obstacle = destination.sub("RC_IVA_022024_1020304025.TXT").make();
    clerk.fill("TxtRuta", toText(destination.path()));
    clerk.click("CmdIncorporar");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("No se pudo"));

    obstacle.remove();
    clerk.click("CmdIncorporar");
    EXPECT_EQ(clerk.dismiss(), written);
    EXPECT_TRUE(isAtMenu());
    EXPECT_THAT(destination.read(obstacle.name()), HasSubstr("|4000002|8001|"));
}

TEST_F(TaxFilesScreen, AsksBeforeReplacingTheDependentsFile) {
    const Folder importar = company.folder().sub("IMPORTAR");
    const Path withoutDrive = importar.path().root_directory() / importar.path().relative_path();
    open("pl_exp_p");
    clerk.press("Alt+D");
    EXPECT_EQ(clerk.dismiss(), written);

    open("pl_exp_p");
    clerk.choose("CmbMesDep", 2);
    clerk.press("Alt+D");
    EXPECT_EQ(clerk.answer(Answer::no),
              (Message{"Ya existe el archivo de DEPENDIENTES (" + toText(withoutDrive / "") +
                           "DEPENDIE.TXT) Desea Generar ",
                       "Archivo Existente ", Icon::question}));
    EXPECT_EQ(importar.read("DEPENDIE.TXT"), "");

    clerk.press("Alt+D");
    clerk.answer(Answer::yes);
    EXPECT_EQ(clerk.dismiss(), written);
    EXPECT_THAT(importar.read("DEPENDIE.TXT"), HasSubstr("CI|4000002|"));
    EXPECT_TRUE(isAtMenu());
}

TEST_F(TaxFilesScreen, NeedsItsTablesToItself) {
    for (const Layout* table :
         {&pl_emple::layout(), &empresas::recordLayout(), &pl_emplm::layout()}) {
        const Table elsewhere(company.folder(), *table);
        open("pl_exp_p");
        EXPECT_THAT(clerk.dismiss().text, HasSubstr(table->name() + ".DBF está en uso"));
        EXPECT_TRUE(isAtMenu());
        EXPECT_THAT(company.folder().files("EXP_DEP*"), IsEmpty());
    }
    open("pl_exp_p");
    EXPECT_THROW(Table::create(company.folder(), exp_dep::layout()), Error);
}

}  // namespace
}  // namespace xud
