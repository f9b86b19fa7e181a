/*
 * Tests the screen that grants users their rights, stored as a text with one digit per program
 * option: "1" allows it and "0" does not. The clerk picks a user in the list, ticks options in the
 * grid and saves; the tests then read the text back. They also cover a change by another user in
 * between, the first user, who cannot be edited, and deletion.
 */
#include "payroll/core/tables.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace usuarios;
using ::testing::Each;
using ::testing::HasSubstr;

class RightsScreen : public PayrollScreenTest {
protected:
    // Ana becomes user 3 with a text of one digit, shorter than the list of options, so a save
    // must also fill in the digits she lacks.
    RightsScreen() {
        company.append(layout(),
                       {rowOf(layout(), {{usuario, "Ana"}, {clave1, "1"}, {no_usuario, 3}})});
        open("cn_usuar");
    }
    // Users are numbered from 1 in the order of their rows, so user 3 is at index 2.
    std::string rightsOf(int user) const { return company.rows(layout()).at(user - 1)[clave1]; }

    const std::size_t options = company.rows(cn_opcio::layout()).size();
};

TEST_F(RightsScreen, SavesOneDigitForEveryOptionOfTheSelectedUserAlone) {
    const std::string operatorRights = rightsOf(2);
    EXPECT_FALSE(clerk.isEnabled("cmd_Plani"));
    clerk.press("Alt+G");
    EXPECT_EQ(clerk.dismiss(), (Message{"Seleccione Usuario ", "Usuario"}));

    clerk.choose("List1", 2);
    // Clears the ticks of user 2 without saving. Choosing another user drops the change, and the
    // rights of user 2 stay as they were.
    clerk.click("cmd_Plani");
    EXPECT_THAT(clerk.column("Grid1", 2), Each("0"));
    clerk.choose("List1", 3);
    // Ticks the third option. Ana already had the first, so her text becomes "101" followed by
    // zeros.
    clerk.clickCell("Grid1", 2, 2);
    clerk.press("Alt+G");

    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(rightsOf(3), "101" + std::string(options - 3, '0'));
    EXPECT_EQ(rightsOf(2), operatorRights);
}

TEST_F(RightsScreen, GrabarKeepsTheTicksThatAnotherUserSavedAfterTheGridWasFilled) {
    clerk.choose("List1", 3);
    // The grid was filled from "1" and the store now says "01". The clerk touched just the third
    // option, so the first two digits come from the store: "011".
    company.update(
        layout(), [](Row& user) { user.set(clave1, "01"); }, where(usuario, "Ana"));
    clerk.clickCell("Grid1", 2, 2);
    clerk.press("Alt+G");

    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(rightsOf(3), "011" + std::string(options - 3, '0'));
}

TEST_F(RightsScreen, TheFirstUserIsDeniedAndCostsTheSelectedOneNoTick) {
    clerk.choose("List1", 3);
    // With this box ticked, `cmd_Plani` grants the whole column instead of clearing it. The click
    // on the first cell then takes that option away.
    clerk.click("Chk_Plani");
    clerk.click("cmd_Plani");
    clerk.clickCell("Grid1", 0, 2);
    clerk.choose("List1", 1);
    EXPECT_EQ(clerk.dismiss(), (Message{"Acceso Denegado!!!  ", "Acceso Denegado", Icon::stop}));
    EXPECT_TRUE(clerk.column("Grid1").empty());
    EXPECT_EQ(clerk.text("txtnom_usue"), "Ana");

    // After the denied choice Ana is still the selected user, so her ticks are saved although the
    // grid is empty.
    clerk.click("Cmd_Acepta");
    EXPECT_EQ(rightsOf(3), '0' + std::string(options - 1, '1'));
    EXPECT_EQ(rightsOf(1), std::string(options, '1'));
}

TEST_F(RightsScreen, DeletesOnlyALaterUserAndOnlyAfterAYes) {
    clerk.click("Command1");
    EXPECT_EQ(clerk.dismiss().title, "Selección de Usuario");
    clerk.choose("List1", 2);
    clerk.click("Command1");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("no debe ser borrado"));

    clerk.choose("List1", 3);
    clerk.click("Command1");
    EXPECT_EQ(clerk.answer(Answer::no).text,
              "El Usuario Ana Será Borrado \n\n   Desea Realmente Eliminar ? ");
    EXPECT_EQ(company.rows(layout()).size(), 3);

    // Ana is still selected after the no, so the button asks again without a new choice.
    clerk.click("Command1");
    clerk.answer(Answer::yes);
    EXPECT_EQ(clerk.dismiss().text, "El Usuario Ana Fue Borrado ");
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(company.rows(layout()).back()[usuario], "OPERADOR");
}

}  // namespace
}  // namespace xud
