/*
 * Tests the two screens that edit the rates in the single row of one table, one for the labour
 * rates and one for the employer's. The supervisor's password unlocks them; without it they open
 * for reading. Most tests take the stored row first, apply to that copy what the clerk types, and
 * compare the whole row at the end, which also shows that no other field was touched.
 */
#include "common/passwords.h"
#include "payroll/core/tables.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace pl_codig;
using ::testing::HasSubstr;

class RatesScreen : public PayrollScreenTest {
protected:
    // The typed password has a leading blank and small letters and still matches "JEFE". On return
    // the screen is open for editing.
    void openAsSupervisor(const std::string& screen) {
        setSupervisorPassword(company.install(), "JEFE");
        open(screen);
        clerk.type(" jefe\n\n");
    }
    // `at(0)` throws if the table has no row, so a missing row fails the test instead of passing
    // unseen.
    Row stored() const { return company.rows(layout()).at(0); }
};

TEST_F(RatesScreen, TheSupervisorSetsEachLabourRateInReadingOrder) {
    Row expected = stored();
    openAsSupervisor("pl_man_alab");
    EXPECT_FALSE(canOpen("pl_divi"));
    clerk.type("2500.50");
    clerk.choose("SW_BANTIG", 5);
    // The first Enter leaves the seniority base; the numbers then go into nine boxes in turn.
    // Since they all differ, two swapped boxes would show up in the comparison.
    clerk.type("\n1\n2\n3\n4\n5\n6\n7\n8\n9\n\n");
    // Answering no goes back to the first box and keeps what was typed, because the next save
    // stores it without retyping.
    EXPECT_THAT(clerk.answer(Answer::no).text, HasSubstr("ADVERTENCIA !!!"));
    EXPECT_EQ(clerk.focus(), "SALMINNA");
    clerk.press("Alt+A");
    clerk.answer(Answer::yes);
    ASSERT_TRUE(isAtMenu());

    expected.set(SalMinNa, 2500.50_dec);
    expected.set(SW_BANTIG, 5);
    // Follows the typing order: `L_Cta_IV` expects 1 and `L_ANS35` expects 9.
    int typed = 0;
    for (const DecimalField& rate :
         {L_Cta_IV, L_IMxRC, L_Com_AFP, L_FONVI, L_IVA, L_ASA, L_ANS13, L_ANS25, L_ANS35}) {
        expected.set(rate, ++typed);
    }
    EXPECT_EQ(stored(), expected);
}

TEST_F(RatesScreen, TheEmployerRatesKeepTheMenuAndTheirTableWhileOtherScreensComeAndGo) {
    Row expected = stored();
    openAsSupervisor("pl_man_apat");
    // The menu still works here, but the open screen holds the table, so the second rates screen
    // is refused.
    open("pl_man_alab");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("PL_CODIG.DBF está en uso"));
    open("pl_divi");
    clerk.click("Cmd_Salir");

    clerk.type("1\n2\n3\n4\n5\n\n");
    clerk.answer(Answer::yes);
    int typed = 0;
    for (const DecimalField& rate : {P_SAxRP, P_FONVI, P_INFOCAL, P_CNSS, P_APS}) {
        expected.set(rate, ++typed);
    }
    EXPECT_EQ(stored(), expected);
}

TEST_F(RatesScreen, WithoutThePasswordTheyCanOnlyBeSeen) {
    setSupervisorPassword(company.install(), "JEFE");
    open("pl_man_alab");
    clerk.type("jef\n\n");
    EXPECT_EQ(clerk.dismiss(), (Message{"USUARIO NO AUTORIZADO", "CONTRASEÑA", Icon::stop}));
    // Closes the password window; the rates then show with their boxes and buttons disabled.
    clerk.closeWindow();

    EXPECT_EQ(clerk.text("L_IVA"), "13.00");
    for (const char* control : {"SALMINNA", "L_ANS35", "Cmd_Aceptar", "Cmd_Cancelar"}) {
        EXPECT_FALSE(clerk.isEnabled(control)) << control;
    }
    clerk.closeWindow();
    EXPECT_TRUE(isAtMenu());
}

TEST_F(RatesScreen, AnEmptyTableGetsItsRowAndCancelWritesNothingMore) {
    // Leaves the table without a row. Opening the screen adds one, and cancelling keeps it with a
    // salary of 0 instead of the 2500 typed.
    Table::create(company.folder(), layout());
    openAsSupervisor("pl_man_alab");
    EXPECT_EQ(clerk.text("SW_BANTIG"), "");
    clerk.type("2500");
    clerk.press("Alt+C");
    EXPECT_EQ(clerk.dismiss().text, "Los Parámetros, NO FUERON MODIFICADOS ");
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(stored()[SalMinNa], 0);
}

TEST_F(RatesScreen, AnUnknownSeniorityBaseSurvivesASave) {
    // The clerk passes over the base with Enter, so the save must write back the 7 and not replace
    // it by a choice from the list.
    company.update(layout(), [](Row& row) { row.set(SW_BANTIG, 7); });
    const Row before = stored();
    openAsSupervisor("pl_man_alab");
    clerk.type("\n\n");
    clerk.press("Alt+A");
    clerk.answer(Answer::yes);
    EXPECT_EQ(stored(), before);
}

}  // namespace
}  // namespace xud
