#include "common/passwords.h"

#include <gtest/gtest.h>

#include "tests/support/temp_folder.h"

namespace xud {
namespace {

TEST(Passwords, ScrambleAsEarlierInstallationsDid) {
    const std::pair<const char*, const char*> cases[] = {
        {"abc", "BEH"}, {"  abc ", "BEH"}, {"AAAA", "HDDH"}, {"AAAAAAAAAAAA", "XDTHPLLPHTDX"},
        {"ñ", "Ò"},
    };
    for (const auto& [password, stored] : cases) {
        EXPECT_EQ(scrambledForm(password), stored);
        EXPECT_TRUE(passwordMatches(password, stored)) << password;
    }
}

TEST(Passwords, HashWithAFreshSaltAndIgnoreCaseAndBlanks) {
    const std::string hash = hashedForm("Peña");
    EXPECT_NE(hash, hashedForm("Peña"));
    EXPECT_TRUE(passwordMatches(" PEÑA ", hash));
    EXPECT_FALSE(passwordMatches("PEÑ", hash));
    EXPECT_FALSE(passwordMatches(hash, hash));
    EXPECT_FALSE(passwordMatches("PEÑA", hash.substr(0, 60)));
}

TEST(Passwords, NothingMatchesABlankStoredValue) {
    // The last one cannot be scrambled: its codes would pass the end of the character set.
    for (const char* typed : {"", " ", "x", "ÜAAAAAAAAAAAAAAAAAAAAAAA"}) {
        EXPECT_FALSE(passwordMatches(typed, "  ")) << typed;
    }
}

TEST(Passwords, TheSupervisorsAreTheHashedLinesOfTheirFile) {
    const TempFolder root;
    const InstallTree install(root);
    EXPECT_FALSE(isSupervisorPassword(install, ""));

    root.write("SUPERVISOR.KEY", hashedForm("uno") + "\r\n\nBEH\n" + hashedForm("dos"));
    for (const char* good : {"UNO", " dos"}) EXPECT_TRUE(isSupervisorPassword(install, good));
    for (const char* bad : {"", "abc"}) EXPECT_FALSE(isSupervisorPassword(install, bad));
}

}  // namespace
}  // namespace xud
