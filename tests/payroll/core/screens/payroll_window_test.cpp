#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using MainMenu = PayrollScreenTest;

TEST_F(MainMenu, IsWorkedByKeysAndKeepsOnlyTheAboutBoxWhileAScreenIsOpen) {
    for (const char* key : {"Alt+S", "Down", "Down", "Down", "Right", "Return"}) clerk.press(key);
    ASSERT_EQ(clerk.screen(), "pl_divi");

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

}  // namespace
}  // namespace xud
