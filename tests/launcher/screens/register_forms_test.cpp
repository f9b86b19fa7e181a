#include <QWindow>

#include "tests/launcher/screens/launcher_test.h"

namespace xud {
namespace {

using namespace empresas;
using namespace ::testing;

class RegisterForms : public LauncherTest {
protected:
    RegisterForms() {
        install.addCompany("Illimani", {2017, 2018, 2016}, 1020304025, INDUSTRIAL);
        install.addCompany("Sajama");
        start();
    }

    /// Presses Aceptar, answers Sí, and returns what comes next.
    Message accept(int questions = 1) {
        clerk.press("Alt+A");
        while (questions-- > 0) clerk.answer(Answer::yes);
        return clerk.dismiss();
    }

    void changeFirstCompany(const RowChange& change) {
        install.changeRegister(where(COD_EMP, "01"), change);
    }
};

TEST_F(RegisterForms, AddCompanyAsksThenChecksInOrderThenEndsTheLauncher) {
    clerk.click("CMD_Add_Emp");
    clerk.press("Alt+A");
    EXPECT_EQ(
        clerk.answer(Answer::no),
        (Message{"ADVERTENCIA!!!         \n\nSi el SOFTWARE \"QIZ-VOQ\" está  \ntrabajando en "
                 "RED de Computadoras, \ndeben abandonar los demas usuarios.  \n\nDesea "
                 "adicionar una nueva empresa realmente  ?",
                 "ADICION DE UNA NUEVA EMPRESA ó INSTITUCION", Icon::stop}));

    for (const auto& [refusal, thenTyped] :
         {std::pair{"Ingrese Nombre de la Empresa", " Mina Sur "},
          {"Ingrese Nombre de la Ciudad", "Potosí\nCalle 1\n62233\n4455\nP-9"},
          {"Seleccione el año", "2014"},
          {"NO puede crear una empresa anterior al año 2015 ", ""}}) {
        EXPECT_EQ(accept().text, refusal);
        clerk.type(thenTyped);
    }
    clerk.choose("cmbPeriodo", 4);
    EXPECT_THAT(accept().text, StartsWith("Reinicie"));
    EXPECT_FALSE(running);

    const Row record = readCompanyRecord(install.at("03-EMPRE/2014"));
    EXPECT_THAT(RegisterData::of(record),
                FieldsAre("Mina Sur", "Potosí", "Calle 1", 62233, 4455, "P-9"));
    EXPECT_EQ(record[EMPRESA], "Mina Sur");
    EXPECT_EQ(record[FECHA_FIN], Date(2015, 9, 30));
}

TEST_F(RegisterForms, AFailureLeavesTheFormOpenAndCancelarReturnsToTheGrid) {
    install.at("03-EMPRE").make().write("DATA", "");
    clerk.click("CMD_Add_Emp");
    clerk.type("Mina\nOruro");
    clerk.click("Spinner1");
    clerk.type("2024");
    EXPECT_THAT(accept().text, HasSubstr("03-EMPRE ya existe"));
    EXPECT_EQ(clerk.text("txtempresa"), "Mina");

    clerk.press("Alt+C");
    EXPECT_EQ(clerk.focus(), "Grid1");
    EXPECT_EQ(clerk.text("List2"), "2018");
}

TEST_F(RegisterForms, AddYearKeepsTheFocusOnAnExistingYearAndAddsTheChosenOne) {
    install.changeRegister(where(SDIR2, "2018"), [](Row& row) { row.set(CIUDAD, "El Alto"); });
    clerk.click("CMD_Add_Gest");
    EXPECT_EQ(clerk.focus(), "txtempresa");
    EXPECT_THAT(clerk.column("CMB_Gestion"),
                ElementsAre("2019    SIGU", "2018    2018", "2017    2017", "2016    2016",
                            "2015    ANTE"));
    EXPECT_THAT(clerk.text("CMB_Gestion"), StartsWith("2019"));
    EXPECT_FALSE(clerk.isEnabled("cmbPeriodo"));

    const Message exists{"La Gestion 2017 ya existe ", "Gestion Existente", Icon::exclamation};
    clerk.choose("CMB_Gestion", 3);
    EXPECT_EQ(clerk.dismiss(), exists);
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss(), exists);
    EXPECT_EQ(clerk.focus(), "CMB_Gestion");

    clerk.choose("CMB_Gestion", 5);
    clerk.fill("txtempresa", "Illimani Antigua");
    EXPECT_EQ(accept().title, "Adición de una Gestión");
    EXPECT_FALSE(running);

    const Row record = readCompanyRecord(install.at("01-EMPRE/2015"));
    EXPECT_THAT(RegisterData::of(record),
                FieldsAre("Illimani Antigua", "El Alto", "", 0, 1020304025, ""));
    EXPECT_EQ(record[FECHA_INI], Date(2015, 4, 1));
}

TEST_F(RegisterForms, CancelarLeavesWhateverABoxHolds) {
    struct NoValue {
        const char* form;  // the selector's button that opens it
        const char* box;
        std::function<void()> hold;
    };
    const NoValue forms[] = {
        {"CMD_Add_Emp", "Spinner1",
         [&] {
             clerk.click("Spinner1");
             clerk.type("1800\t");  // outside its range
         }},
        {"CMD_Add_Gest", "CMB_Gestion",
         [&] {
             clerk.choose("CMB_Gestion", 3);  // a year that exists
             clerk.dismiss();
         }},
    };
    for (const auto& [form, box, hold] : forms) {
        for (const bool byKey : {false, true}) {
            SCOPED_TRACE(std::string(form) + (byKey ? " by key" : " by click"));
            clerk.click(form);
            EXPECT_FALSE(clerk.look([] {
                return Clerk::front().windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint);
            }));  // Cancelar is the one way out
            hold();
            ASSERT_EQ(clerk.focus(), box);
            byKey ? clerk.press("Alt+C") : clerk.click("CMD_Cancelar");
            EXPECT_EQ(clerk.screen(), "MAIN1P");  // and no message in front
            EXPECT_EQ(clerk.focus(), "Grid1");
        }
    }
    EXPECT_TRUE(running);
}

TEST_F(RegisterForms, AddYearRefuses1900) {
    install.changeRegister(where(SDIR2, "2016"), [](Row& row) { row.set(SDIR2, "1901"); });
    clerk.click("CMD_Add_Gest");
    clerk.choose("CMB_Gestion", 5);
    EXPECT_EQ(accept(0).text, "La Gestion 1900 no es válido ");
}

TEST_F(RegisterForms, ModifyChangesNameAndNitOfTheCompanysRowsAlone) {
    clerk.click("CMD_Mod_Emp");
    EXPECT_EQ(clerk.text("Spinner1"), "2017");
    EXPECT_EQ(clerk.text("cmbPeriodo"), "Abril   - Marzo");
    clerk.type(" Illampu \n77");
    EXPECT_THAT(accept().text, StartsWith("Reinicie"));
    EXPECT_FALSE(running);

    for (const Row& row : install.registerRows()) {
        const bool changed = row[COD_EMP] == "01";
        EXPECT_EQ(row[EMPRESA], changed ? "Illampu" : "Sajama");
        EXPECT_EQ(row[RAZON_S], row[EMPRESA]);
        EXPECT_EQ(row[NO_RUC], changed ? 77 : 0);
    }
    EXPECT_EQ(readCompanyRecord(install.at("01-EMPRE/2017"))[EMPRESA], "Illimani");
}

TEST_F(RegisterForms, ModifyKeepsWhatAnotherLauncherStoredAndShowsItWhenBothChangedIt) {
    clerk.click("CMD_Mod_Emp");
    changeFirstCompany([](Row& row) {
        row.set(EMPRESA, "Illampu");
        row.set(RAZON_S, "Illampu");
    });
    clerk.type("Huayna Potosí\n88");
    EXPECT_EQ(accept(), (Message{"La empresa 01 Illampu fue modificada por otro usuario mientras "
                                 "usted registraba sus datos.\nNo se grabó nada: la pantalla "
                                 "muestra ahora lo que está grabado; revíselo y presione "
                                 "\"Aceptar\" nuevamente.",
                                 "Modificación de Datos", Icon::stop}));
    EXPECT_EQ(clerk.text("txtempresa") + ' ' + clerk.text("txtno_ruc"), "Illampu 1020304025");
    EXPECT_EQ(clerk.focus(), "txtempresa");
    EXPECT_EQ(install.registerRows().front()[NO_RUC], 1020304025);

    changeFirstCompany([](Row& row) { row.set(NO_RUC, 55); });
    clerk.fill("txtempresa", "Huayna Potosí");
    EXPECT_THAT(accept().text, StartsWith("Reinicie"));
    for (const Row& row : install.registerRows()) {
        if (row[COD_EMP] != "01") continue;
        EXPECT_EQ(row[EMPRESA] + ' ' + row[RAZON_S], "Huayna Potosí Huayna Potosí");
        EXPECT_EQ(row[NO_RUC], 55);
    }
}

TEST_F(RegisterForms, DeleteAsksTwiceAndNamesWhatItCouldNotErase) {
    install.at("01-EMPRE/2017/IMPORTAR").make();
    clerk.click("CMD_Del_Emp");
    EXPECT_EQ(clerk.text("txtno_ruc"), "1020304025");
    clerk.press("Alt+A");
    clerk.answer(Answer::yes);
    EXPECT_THAT(clerk.answer(Answer::no).text, HasSubstr("DEBE OBTENER UN BACKUP"));
    EXPECT_FALSE(install.at("Deled_01-EMPRE").exists());

    EXPECT_THAT(accept(2).text, HasSubstr(toText(install.at("01-EMPRE/2017").path())));
    EXPECT_THAT(clerk.dismiss().text, StartsWith("Reinicie"));
    EXPECT_FALSE(running);
    start();
    EXPECT_THAT(clerk.column("Grid1"), ElementsAre("02  Sajama"));
}

TEST_F(RegisterForms, LeaveOnlyCancelarOnceTheCompanyIsGone) {
    const struct {
        const char* button = nullptr;
        int questions = 0;
        Message refusal;
    } forms[] = {
        {"CMD_Add_Gest",
         1,
         {"No existe gestión de la empresa ", "Adición de una nueva Gestión", Icon::information}},
        {"CMD_Mod_Emp",
         1,
         {"No existen datos de la empresa ", "Modificación de Datos", Icon::information}},
        {"CMD_Del_Emp",
         2,
         {"No existen datos de la empresa ", "BORRAR EMPRESA", Icon::information}},
    };
    for (const auto& [button, questions, refusal] : forms) {
        clerk.click(button);
        changeFirstCompany([](Row& row) { row.set(EMP_DELE, true); });
        EXPECT_EQ(accept(questions), refusal);
        EXPECT_FALSE(clerk.isEnabled("CMD_Aceptar"));
        EXPECT_EQ(clerk.text("txtempresa"), "");
        clerk.type("\n");
        clerk.click(button);
        EXPECT_EQ(clerk.dismiss().text, "Seleccione empresa");
        changeFirstCompany([](Row& row) { row.set(EMP_DELE, false); });
    }
}

TEST_F(RegisterForms, TellAtTheirOpeningOfAStrangePeriodOrOfNoYears) {
    changeFirstCompany([](Row& row) { row.set(FECHA_INI, Date(2017, 2, 1)); });
    for (const char* button : {"CMD_Add_Gest", "CMD_Mod_Emp"}) {
        clerk.click(button);
        EXPECT_EQ(clerk.dismiss().text, "Error en periodo ");
        EXPECT_EQ(accept().text, "Seleccione el Periodo");
        clerk.press("Alt+C");
    }
    changeFirstCompany([](Row& row) { row.set(EMP_DELE, row[TIT].empty()); });
    for (const char* button : {"CMD_Add_Gest", "CMD_Del_Emp"}) {
        clerk.click(button);
        EXPECT_EQ(clerk.dismiss().text, "No existe gestión de la empresa ");
        clerk.type("\n");
        EXPECT_EQ(clerk.screen(), "MAIN1P");
    }
}

}  // namespace
}  // namespace xud
