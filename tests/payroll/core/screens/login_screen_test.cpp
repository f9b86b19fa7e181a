#include "payroll/core/screens/login_screen.h"
#include "platform/tables/filled_row.h"

#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using ::testing::HasSubstr;

class Login : public PayrollScreenTest {
protected:
    void openLogin() {
        clerk.act(
            [this] { Screen::open(std::make_unique<LoginScreen>(*window, Date(2024, 5, 10))); });
    }
    /// As a login before this one.
    void recordBefore(Date day, Decimal rate, Ufv ufv) const {
        company.append(cn_tc::layout(),
                       {rowOf(cn_tc::layout(), {{cn_tc::Fecha, day}, {cn_tc::TC, rate}})});
        company.append(cn_ufv::layout(),
                       {rowOf(cn_ufv::layout(), {{cn_ufv::Fecha, day}, {cn_ufv::Ufv, ufv}})});
    }
    void logIn(const std::string& user) {
        openLogin();
        clerk.type("\n\n\n" + user + "\nclave\n\n");
    }
};

TEST_F(Login, RefusesInOrderThenRecordsTheDayAndOpensTheMenu) {
    openLogin();
    clerk.type("\n6.962.501234");
    clerk.press("Down");
    clerk.click("CMD_ACEPTAR");
    EXPECT_EQ(clerk.dismiss(), (Message{"Ingrese el Nombre del Usuario ", "Usuario"}));
    clerk.type("admi\n\n\n");
    EXPECT_EQ(clerk.dismiss(), (Message{"Ingrese la Clave ", "Clave"}));
    clerk.type("clave\n\n");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("El usuario no esta registrado"));
    clerk.type("admin\nclav\n\n");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("Contraseña incorrecta"));
    EXPECT_EQ(clerk.text("txtusuario") + clerk.text("txtclave"), "");
    EXPECT_FALSE(canOpen("pl_divi"));
    EXPECT_TRUE(company.rows(cn_tc::layout()).empty());

    clerk.type(" admin\nclave\n\n");
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(clerk.caption(),
              "TEXTILES ILLIMANI S.R.L.     GESTION: 2024  (01/01/2024 AL 31/12/2024)");
    const DailyValues stored(company.folder());
    EXPECT_EQ(stored.exchangeRate({2024, 5, 10}), 6.96_dec);
    EXPECT_EQ(stored.ufv({2024, 5, 10}), 2.501234_dec);
}

TEST_F(Login, TheDateIsLeftOnlyWithinTheYearAndLooksItsValuesUpAgain) {
    recordBefore({2024, 5, 1}, 6.86_dec, 2.4_dec);
    openLogin();
    EXPECT_EQ(clerk.text("txttasa") + ' ' + clerk.text("TxtUFV"), "6.86 0.000000");

    clerk.fill("txttasa", "7");
    clerk.fill("txtFecha", "01052023");
    EXPECT_EQ(clerk.dismiss(),
              (Message{"La fecha no corresponde al periodo   01/01/2024  -  31/12/2024",
                       "Fecha del Comprobante", Icon::stop}));
    EXPECT_EQ(clerk.focus(), "txtFecha");

    clerk.fill("txtFecha", "01052024");
    EXPECT_EQ(clerk.text("txttasa") + ' ' + clerk.text("TxtUFV"), "6.86 2.400000");
}

TEST_F(Login, KeepsTheRateThatAnotherLoginRecordedForTheDayAndShowsItWhenBothChangedIt) {
    recordBefore({2024, 5, 1}, 6.86_dec, 2.4_dec);
    openLogin();
    clerk.fill("txttasa", "7.10");
    clerk.fill("TxtUFV", "2.5");
    clerk.fill("txtusuario", "admin");
    clerk.type("\nclave");
    recordBefore({2024, 5, 10}, 7_dec, 0);
    clerk.click("CMD_ACEPTAR");
    EXPECT_EQ(clerk.dismiss(), changedMeanwhile("El Tipo de Cambio del 10/05/2024 fue modificado",
                                                "Aceptar", "Fecha del Comprobante"));
    EXPECT_EQ(clerk.text("txttasa") + ' ' + clerk.text("TxtUFV"), "7.00 2.500000");
    EXPECT_EQ(clerk.text("txtusuario") + ' ' + clerk.text("txtclave"), "admin clave");
    EXPECT_EQ(DailyValues(company.folder()).ufv({2024, 5, 10}), 0);

    // Left as shown, the rate gives way again to the one that another login records meanwhile.
    company.update(
        cn_tc::layout(), [](Row& row) { row.set(cn_tc::TC, 7.05_dec); },
        where(cn_tc::Fecha, Date(2024, 5, 10)));
    clerk.click("CMD_ACEPTAR");
    EXPECT_TRUE(isAtMenu());
    const DailyValues stored(company.folder());
    EXPECT_EQ(stored.exchangeRate({2024, 5, 10}), 7.05_dec);
    EXPECT_EQ(stored.ufv({2024, 5, 10}), 2.5_dec);
}

TEST_F(Login, TheUserBoxIsLeftOnlyByEnterTabOrAnArrow) {
    openLogin();
    clerk.fill("txtusuario", "ana");
    clerk.click("txtclave");
    clerk.press("Shift+Tab");
    EXPECT_EQ(clerk.focus(), "txtusuario");
    clerk.press("Up");
    EXPECT_EQ(clerk.focus(), "TxtUFV");
}

TEST_F(Login, AltWithALetterOfAGreyedPadOrOfNothingTypesNothing) {
    openLogin();
    clerk.type("\n\n\nadmin\nclave");
    for (const char* key : {"Alt+L", "Alt+S", "Alt+X"}) clerk.press(key);
    EXPECT_EQ(clerk.text("txtclave"), "clave");
    clerk.press("Alt+A");
    EXPECT_TRUE(isAtMenu());
}

TEST_F(Login, RightsGreySingleBarsThroughEveryLaterScreen) {
    logIn("operador");
    open("pl_index");
    clerk.click("Command2");
    EXPECT_TRUE(canOpen("pl_divi"));
    EXPECT_FALSE(canOpen("cn_usuar"));
}

TEST_F(Login, EmptyRightsOpenNoScreen) {
    company.update(usuarios::layout(), [](Row& user) { user.set(usuarios::clave1, ""); });
    logIn("admin");
    EXPECT_TRUE(isAtMenu());
    for (const Popup& popup : payrollPopups()) {
        for (const MenuBar& bar : popup.bars) {
            EXPECT_FALSE(!bar.opens.empty() && canOpen(bar.opens)) << bar.opens;
        }
    }
}

TEST_F(Login, AnEmptyUserTableAdmitsNobody) {
    Table::create(company.folder(), usuarios::layout());
    logIn("admin");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("no esta registrado"));
    EXPECT_FALSE(canOpen("CN_LLAVE"));
}

}  // namespace
}  // namespace xud
