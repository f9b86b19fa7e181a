/*
 * Tests how a company's name and NIT are saved while another launcher may have stored changes of
 * its own. filledNow keeps the row and the values that the form began with, and save hands them
 * over with the typed ones, so that modifyCompany can tell the form's changes from those made in
 * the register since. A value changed on one side is kept, and one changed differently on both
 * sides refuses the whole save.
 */
#include "launcher/company_register.h"

#include <gmock/gmock.h>

#include "tests/support/company/test_company.h"
#include "tests/support/company/test_installation.h"

namespace xud {
namespace {

using namespace empresas;
using namespace ::testing;

constexpr std::int64_t nit = 1020304025;

/// Illimani with three fiscal years, beside Sajama.
class ModifyCompany : public Test {
protected:
    ModifyCompany() {
        install.addCompany("Illimani", {2016, 2017, 2018}, nit);
        install.addCompany("Sajama");
    }

    /// As the form is filled with what the register holds now.
    FilledRow filledNow() const {
        const Row title = install.open().titleRow("01").value();
        return {title, nameAndNit(trimmed(title[EMPRESA]), title[NO_RUC])};
    }
    /// As another launcher stores them.
    void storeElsewhere(const std::string& name, std::int64_t otherNit) const {
        // Fills and saves at once, so this store has nothing newer to conflict with.
        CompanyRegister companies = install.open();
        ASSERT_FALSE(
            modifyCompany(companies, "01", nameAndNit(name, otherNit), filledNow(), neverWaits));
    }
    SaveRefusal save(const std::string& name, std::int64_t typedNit,
                     const FilledRow& filled) const {
        // Opens the register anew, while filled may be older. What was stored in between is what
        // the save has to reconcile.
        CompanyRegister companies = install.open();
        return modifyCompany(companies, "01", nameAndNit(name, typedNit), filled, neverWaits);
    }
    /// Name and NIT of every row of Illimani, which must agree.
    std::pair<std::string, std::int64_t> stored() const {
        const Rows rows = install.open().table().rows(liveRowsOf("01"));
        // The title row and three fiscal years.
        EXPECT_EQ(rows.size(), 4U);
        for (const Row& row : rows) {
            EXPECT_EQ(row[RAZON_S], row[EMPRESA]);
            EXPECT_EQ(std::pair(row[EMPRESA], row[NO_RUC]),
                      std::pair(rows.front()[EMPRESA], rows.front()[NO_RUC]));
        }
        return {rows.front()[EMPRESA], rows.front()[NO_RUC]};
    }

    TestInstallation install;
};

TEST_F(ModifyCompany, StoresWhatTheFormChangedAndKeepsWhatAnotherLauncherStoredMeanwhile) {
    // A typed value equal to the starting one means that the form left it alone. In the first case
    // the other stores 77 and this form types just Illampu, so both changes stand: Illampu with
    // 77.
    const struct {
        const char* story = nullptr;
        std::string otherName;
        std::int64_t otherNit = 0;
        std::string typedName;
        std::int64_t typedNit = 0;
        std::pair<std::string, std::int64_t> stored;
    } cases[] = {
        {"the other the NIT, this the name", "Illimani", 77, "Illampu", nit, {"Illampu", 77}},
        {"the other the name, this the NIT", "Illampu", nit, "Illimani", 77, {"Illampu", 77}},
        {"both the name alike", "Illampu", nit, "Illampu", 77, {"Illampu", 77}},
        {"the other nothing", "Illimani", nit, "Illampu", 77, {"Illampu", 77}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.story);
        // Filled before the other launcher stores, or the form would already know of that change.
        const FilledRow filled = filledNow();
        storeElsewhere(each.otherName, each.otherNit);
        EXPECT_FALSE(save(each.typedName, each.typedNit, filled));
        EXPECT_EQ(stored(), each.stored);
        // Puts both values back, since the next case starts from Illimani and the first NIT.
        storeElsewhere("Illimani", nit);
    }
    EXPECT_EQ(install.open().titleRow("02").value()[EMPRESA], "Sajama");
}

TEST_F(ModifyCompany, StoresNothingWhereBothChangedOneValueEachTheirOwnWay) {
    const FilledRow filled = filledNow();
    storeElsewhere("Illampu", nit);
    const auto before = filesUnder(install.root());

    // The form began with Illimani, the other stored Illampu and this one types a third name. The
    // NIT clashes with nothing, but it must not be stored either.
    const SaveRefusal refused = save("Huayna Potosí", 77, filled);
    ASSERT_TRUE(refused);
    EXPECT_TRUE(refused->fillAnew);
    EXPECT_EQ(refused->message, changedMeanwhile("La empresa 01 Illampu fue modificada", "Aceptar",
                                                 "Modificación de Datos"));
    EXPECT_EQ(filesUnder(install.root()), before);
}

TEST_F(ModifyCompany, AloneStoresWhatTheFormHoldsOnEveryLiveRowOfTheCompany) {
    // The register as the form's values written straight into the company's rows leave it.
    const TestInstallation straight;
    straight.addCompany("Illimani", {2016, 2017, 2018}, nit);
    straight.addCompany("Sajama");
    const auto change = [](Row& row) {
        row.set(EMPRESA, "Illampu");
        row.set(RAZON_S, "Illampu");
        row.set(NO_RUC, 77);
    };
    straight.changeRegister(liveRowsOf("01"), change);

    ASSERT_FALSE(save("Illampu", 77, filledNow()));
    const auto registerFiles = [](const TestInstallation& tree) {
        auto files = filesUnder(tree.root());
        // Keeps the register's files at the root. Paths in the year folders begin with the
        // company's folder, so the EMPRESAS tables there drop out.
        std::erase_if(files, [](const auto& file) { return !file.first.starts_with("EMPRESAS"); });
        return files;
    };
    // Without this, two empty maps would compare equal and the test would prove nothing.
    EXPECT_THAT(registerFiles(install), SizeIs(Ge(2U)));
    EXPECT_EQ(registerFiles(install), registerFiles(straight));
}

TEST_F(ModifyCompany, RefusesACompanyThatIsNoLongerLive) {
    const FilledRow filled = filledNow();
    install.changeRegister(liveRowsOf("01"), [](Row& row) { row.set(EMP_DELE, true); });
    const SaveRefusal refused = save("Illampu", 77, filled);
    ASSERT_TRUE(refused);
    // No live row is left to fill the form from, unlike in the refusal over a value changed by
    // both.
    EXPECT_FALSE(refused->fillAnew);
    EXPECT_EQ(refused->message, noCompanyToModify);
    // Looks at the deleted rows as well, so a NIT written to one of them would show.
    for (const Row& row : install.registerRows()) EXPECT_NE(row[NO_RUC], 77);
}

}  // namespace
}  // namespace xud
