/*
 * Checks the main menu as a whole: how keys work it, what it still allows while a screen is open,
 * and how control comes back to it. One test walks a table of screens and their exit buttons, then
 * compares the names it visited with the program's own menu definition, so the table cannot fall
 * behind the menu. The others look at the About box, which opens over a screen, and at which
 * windows have a close box.
 */
#include <QWindow>
#include <set>

#include "common/passwords.h"
#include "payroll/core/main_menu.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using MainMenu = PayrollScreenTest;

/// Whether the window in front asks the window manager for a close box.
bool hasCloseBox(const Clerk& clerk) {
    // `windowHandle()` is null until a widget has a native window, so the window in front must
    // already have been shown.
    return clerk.look(
        [] { return Clerk::front().windowHandle()->flags().testFlag(Qt::WindowCloseButtonHint); });
}

TEST_F(MainMenu, IsWorkedByKeysAndKeepsOnlyTheAboutBoxWhileAScreenIsOpen) {
    for (const char* key : {"Alt+S", "Down", "Down", "Down", "Right", "Return"}) clerk.press(key);
    ASSERT_EQ(clerk.screen(), "pl_divi");

    // Both buttons of the About box must lead back to the screen beneath it, not to the menu, and
    // must leave the other bars out of reach.
    for (const char* button : {"Cmd_Aceptar", "Cmd_Salir"}) {
        clerk.press("Alt+J");
        EXPECT_EQ(clerk.screen(), "cn_acerc");
        clerk.click(button);
        EXPECT_EQ(clerk.screen(), "pl_divi");
        EXPECT_FALSE(canOpen("cn_backs"));
    }
    clerk.press("Alt+S");  // now the screen's own "Salir"
    EXPECT_TRUE(isAtMenu());
}

TEST_F(MainMenu, EveryBarOpensItsScreenAndEveryButtonOutGivesTheMenuBack) {
    // The screens that a first look at a new company may greet with a message stay open under it.
    const std::pair<const char*, const char*> waysOut[] = {
        {"CN_LLAVE", "Cmd_nOk"},
        {"cn_usuar", "cmd_cancela"},
        {"pl_divi", "Cmd_Salir"},
        {"cn_empre", "Cmd_Cancelar"},
        {"pl_index", "Command2"},
        {"pl_m_emp", "cmdSalir"},
        {"pl_inic", "Cmd_nOk"},
        {"pl_pplanilla", "CMD_Cancelar"},
        {"pl_cierre", "Cmd_nOk"},
        {"pl_sal_a", "CMD_Cancelar"},
        {"pl_planilla", "Cmd_Salir"},
        {"pl_papeleta", "Cmd_Salir"},
        {"pl_pplanillaag", "CMD_Cancelar"},
        {"pl_planillaag", "Cmd_Salir"},
        {"pl_papeletaag", "Cmd_Salir"},
        {"pl_exp_p", "CmdSalir"},
        {"pl_trixls", "CmdSalir"},
        {"pl_mesxls", "CmdSalir"},
        {"cn_backn", "CmdNoAhora"},
        {"pl_ddos", "CmdSalir"},
        {"cn_acerc", "Cmd_Aceptar"},
        {"cn_acerc", "Cmd_Salir"},
    };
    // Collects the screens that were really opened and left, for the comparison with the menu at
    // the end.
    std::set<std::string> covered;
    for (const auto& [screen, button] : waysOut) {
        SCOPED_TRACE(screen);
        open(screen);
        while (clerk.look([] { return Clerk::front().inherits("QMessageBox"); })) clerk.dismiss();
        // Greetings are dismissed first, since a message box in front would hide the screen's own
        // name and window flags.
        EXPECT_EQ(clerk.screen(), screen);
        EXPECT_FALSE(hasCloseBox(clerk));
        clerk.click(button);
        EXPECT_TRUE(isAtMenu());
        covered.insert(screen);
    }

    // The rest: the rates, whose ways out their own tests walk, and the backup of " SALIR".
    covered.insert({"pl_man_alab", "pl_man_apat", "cn_backs"});
    for (const Popup& popup : payrollPopups()) {
        for (const MenuBar& bar : popup.bars) {
            // A bar may open nothing, or name another popup; what remains are screens. A bar added
            // to the menu without a row above fails here and prints its name.
            if (!bar.opens.empty() && popupNamed(bar.opens) == nullptr) {
                EXPECT_TRUE(covered.contains(bar.opens)) << bar.opens;
            }
        }
    }
}

TEST_F(MainMenu, OnlyTheRatesAndTheirPasswordHaveACloseBox) {
    setSupervisorPassword(company.install(), "JEFE");
    for (const char* screen : {"pl_man_alab", "pl_man_apat"}) {
        open(screen);
        EXPECT_EQ(clerk.screen(), "PL_CLAVE");
        EXPECT_TRUE(hasCloseBox(clerk));
        // Closing the password window does not close the rates: the screen stays open behind it
        // and needs a close of its own.
        clerk.closeWindow();
        EXPECT_EQ(clerk.screen(), screen);
        EXPECT_TRUE(hasCloseBox(clerk));
        clerk.closeWindow();
        EXPECT_TRUE(isAtMenu());
    }
}

}  // namespace
}  // namespace xud
