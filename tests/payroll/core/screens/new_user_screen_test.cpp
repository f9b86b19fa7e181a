/*
 * Drives the new-user screen through its refusals, a registration that succeeds, a wait for a lock
 * and an opening that fails. The tests work by keys and clicks, then read the stored rows to see
 * what the save left. Where a second user is needed, a `Table` of the test's own on the same
 * folder plays that part.
 */
#include "common/passwords.h"
#include "payroll/core/tables.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace usuarios;
using ::testing::HasSubstr;

using NewUserScreen = PayrollScreenTest;

TEST_F(NewUserScreen, RefusesInOrderThenStoresAHashedUserWithoutRights) {
    open("CN_LLAVE");
    EXPECT_FALSE(canOpen("cn_backs"));

    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss(), (Message{"        Ingrese datos del usaurio                 ",
                                        "Error", Icon::information}));
    // The two passwords differ only in one capital and are refused, although the stored hash
    // matches in line with " SECRETO " below, whatever the case and outer blanks.
    clerk.type("admin\nsecreto\nSecreto\n\n");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("no es igual"));
    EXPECT_EQ(clerk.focus(), "txtclave");

    // Correcting the first password makes the two equal, so the next refusal is that of the name:
    // "admin" exists.
    clerk.type("Secreto");
    clerk.click("Cmd_Ok");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("El usuario ya existe"));

    clerk.type(" Begoña");
    clerk.click("Cmd_Ok");
    EXPECT_EQ(clerk.notice(), "USUARIO  Begoña    REGISTRADO");
    EXPECT_TRUE(isAtMenu());

    const Row user = company.rows(layout()).back();
    EXPECT_EQ(user[usuario], "Begoña");
    // The new company has two users, so the next number is 3. An empty `clave1` means no rights
    // yet.
    EXPECT_EQ(user[no_usuario], 3);
    EXPECT_EQ(user[clave1], "");
    EXPECT_THAT(user[clave], ::testing::StartsWith("$argon2id$"));
    EXPECT_TRUE(passwordMatches(" SECRETO ", user[clave]));
}

TEST_F(NewUserScreen, WaitsForAnotherUsersLockAndLetsNoClickThrough) {
    Table elsewhere(company.folder(), layout());
    auto lock = elsewhere.tryLock();
    open("CN_LLAVE");
    clerk.type("ana\nx\nx\n\n");
    EXPECT_EQ(clerk.notice(), "Registro ucupado por otro usuario... ");

    // The cancel button must do nothing while the save waits for the lock.
    clerk.click("Cmd_nOk");
    EXPECT_EQ(clerk.screen(), "CN_LLAVE");

    lock.reset();
    clerk.waitUntil([&] { return isAtMenu(); });
    EXPECT_EQ(company.rows(layout()).back()[usuario], "ana");
}

TEST_F(NewUserScreen, DoesNotOpenWithoutItsTableAndGivesTheMenuBack) {
    const Table elsewhere(company.folder(), layout(), Access::exclusive);
    open("CN_LLAVE");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("USUARIO.DBF está en uso"));
    EXPECT_TRUE(isAtMenu());
}

}  // namespace
}  // namespace xud
