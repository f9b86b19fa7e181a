#include "payroll/core/users.h"

#include "payroll/core/tables.h"
#include "tests/support/company/test_company.h"
#include "tests/support/error_matchers.h"

namespace xud {
namespace {

using namespace usuarios;

TEST(Users, OnlyAOneAtItsPlaceGivesARight) {
    const TempFolder folder;
    const Table options = Table::create(
        folder, cn_opcio::layout(), Rows(5, rowOf(cn_opcio::layout(), {{cn_opcio::UNO_CERO, 1}})));
    const std::pair<const char*, const char*> cases[] = {
        {"", "00000"}, {"101", "10100"}, {"1 2Ñ1", "10001"}, {"0111111", "01111"}};
    for (const auto& [stored, expected] : cases) {
        std::string ticks;
        for (const Row& right : rightsOf(rowOf(layout(), {{clave1, stored}}), options)) {
            ticks += std::to_string(right[cn_opcio::UNO_CERO]);
        }
        EXPECT_EQ(ticks, expected);
    }
}

TEST(Users, SavedRightsKeepTheTicksThatAnotherUserSavedSinceTheScreenWasFilled) {
    const TempFolder folder;
    const Table options =
        Table::create(folder, cn_opcio::layout(), Rows(4, Row(cn_opcio::layout())));
    const struct {
        const char* filled = nullptr;
        const char* savedMeanwhile = nullptr;
        const char* ticked = nullptr;  ///< On the screen, as the clerk left it.
        const char* stored = nullptr;
    } cases[] = {
        {"0011", "0011", "1000", "1000"},  // nobody else: the screen's ticks, whole
        {"0011", "0101", "1011", "1101"},  // each their own option
        {"0011", "0101", "0101", "0101"},  // both the same
        {"", "0101", "1000", "1101"},      // a new user's, and another's save
        {"0011", "01", "0011", "0100"},    // a shorter string, as from elsewhere
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(std::string(each.filled) + " " + each.savedMeanwhile + " " + each.ticked);
        const Row ana = rowOf(layout(), {{usuario, "Ana"}, {clave1, each.filled}, {no_usuario, 3}});
        Table users = Table::create(folder, layout(), {ana});
        const Rows shown = rightsOf(ana, options);
        const std::vector<FilledRow> filled = filledRights(shown);
        writeAlone(users, [&] {
            users.updateAll([&](Row& row) { row.set(clave1, each.savedMeanwhile); });
        });

        Rows ticked = shown;
        for (std::size_t k = 0; k < ticked.size(); ++k) {
            ticked[k].set(cn_opcio::UNO_CERO, each.ticked[k] - '0');
        }
        saveRights(users, ana, ticked, filled, neverWaits);
        EXPECT_EQ(users.first().value()[clave1], each.stored);
    }
}

TEST(Users, ADeletedUserIsShutOutAndFreesNameAndNumber) {
    const TestCompany company;
    Table users(company.folder(), layout());
    ASSERT_FALSE(addUser(users, "Ana", "vieja", neverWaits));
    deleteUser(users, authenticate(users, " ANA", "Vieja").value(), neverWaits);
    EXPECT_FALSE(authenticate(users, "Ana", "vieja"));

    ASSERT_FALSE(addUser(users, "ana", "nueva", neverWaits));
    EXPECT_EQ(authenticate(users, "Ana", "nueva").value()[no_usuario], 3);
    EXPECT_FALSE(authenticate(users, "Ana", testPassword));
}

TEST(Users, ATableWithNarrowFieldsTakesNoCutHashOrRights) {
    const TempFolder folder;
    const Layout narrow("USUARIO",
                        {usuario, TextField("clave", 12), TextField("clave1", 2), no_usuario});
    const Row ana = rowOf(narrow, {{usuario, "ANA"}, {clave1, "10"}, {no_usuario, 3}});
    Table users = Table::create(folder, narrow, {ana});

    EXPECT_THAT([&] { addUser(users, "eva", "x", neverWaits); },
                failsWith(Error::Kind::tooWide, "CLAVE "));
    const Rows rights(3, Row(cn_opcio::layout()));
    EXPECT_THAT([&] { saveRights(users, ana, rights, filledRights(rights), neverWaits); },
                failsWith(Error::Kind::tooWide, "CLAVE1"));
    ASSERT_EQ(users.rows().size(), 1);
    EXPECT_EQ(users.rows()[0][clave1], "10");
}

}  // namespace
}  // namespace xud
