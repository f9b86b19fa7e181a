#include "launcher/company_register.h"

#include "common/remedies.h"
#include "launcher/additions.h"
#include "launcher/deletion.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_company.h"
#include "tests/support/company/test_installation.h"
#include "tests/support/error_matchers.h"

namespace xud {
namespace {

using ::testing::IsEmpty;

/// As the launcher's form saves a company that it was filled with just now.
SaveRefusal modifyAsFilledNow(CompanyRegister& companies, const std::string& name,
                              std::int64_t nit) {
    const Row title = companies.titleRow("01").value();
    const FilledRow filled(title,
                           nameAndNit(trimmed(title[empresas::EMPRESA]), title[empresas::NO_RUC]));
    return modifyCompany(companies, "01", nameAndNit(name, nit), filled, neverWaits);
}

/// The files of the register as they lie in a folder.
std::map<std::string, std::string> registerIn(const Folder& folder) {
    std::map<std::string, std::string> files;
    for (const char* name : {"EMPRESAS.DBF", "EMPRESAS.CDX"}) files[name] = folder.read(name);
    return files;
}

TEST(FormerRegister, IsKeptBeforeEveryChangeOfTheRegister) {
    const TestInstallation install;
    const Folder former = install.root().sub(formerRegisterFolder);
    const auto before = [&] { return registerIn(install.root()); };
    const struct {
        const char* what;
        std::function<void()> change;
    } changes[] = {
        {"a new company", [&] { install.addCompany("Illimani", {2024}); }},
        {"a new year",
         [&] {
             CompanyRegister companies = install.open();
             addFiscalYear(companies, "01", RegisterData::of(*companies.titleRow("01")),
                           FiscalYear::of(2025, COMERCIAL), neverWaits);
         }},
        {"a modification",
         [&] {
             CompanyRegister companies = install.open();
             modifyAsFilledNow(companies, "PEÑA S.A.", 555);
         }},
        {"a deletion",
         [&] {
             CompanyRegister companies = install.open();
             deleteCompany(companies, "01", neverWaits);
         }},
    };
    for (const auto& tried : changes) {
        SCOPED_TRACE(tried.what);
        const auto unchanged = before();
        tried.change();
        EXPECT_NE(before(), unchanged);
        EXPECT_EQ(registerIn(former), unchanged);
    }
}

TEST(FormerRegister, PutsBackTheRegisterWhenTheJournalOfAChangeIsDamaged) {
    useRemedies();
    const TestInstallation install;
    install.addCompany("Illimani", {2024, 2025});
    const Rows rows = install.registerRows();
    const Folder& root = install.root();

    const FolderState sound(root);
    std::optional<FolderState> cut;
    sweep(
        Fault::cutOff, [&] { sound.restoreIn(root); },
        [&](FileSystem& system) {
            CompanyRegister companies(InstallTree(Folder(root.path(), system)));
            modifyAsFilledNow(companies, "PEÑA S.A.", 555);
        },
        [&](bool) {
            if (!cut && root.hasFile("EMPRESAS.JNL") &&
                root.read("EMPRESAS.JNL").starts_with("XUDJNL2F")) {
                cut.emplace(root);
            }
        });
    ASSERT_TRUE(cut.has_value());
    std::string& journal = cut->files.at("EMPRESAS.JNL");
    journal.replace(journal.size() / 2, 8, 8, 'Z');
    cut->restoreIn(root);

    const std::string former = root.sub(formerRegisterFolder).toString();
    EXPECT_THAT([&] { install.open(); },
                failsWith(Error::Kind::damaged,
                          "No se cambió la tabla. Para recuperarla, copie en la carpeta " +
                              root.toString() +
                              " los archivos EMPRESAS.DBF y EMPRESAS.CDX de la carpeta " + former +
                              ", que guarda el registro de empresas tal como estaba antes de su "
                              "último cambio; borre de ella el archivo EMPRESAS.JNL, y vuelva a "
                              "entrar: luego haga otra vez ese cambio."));

    const Folder kept = root.sub(formerRegisterFolder);
    for (const char* file : {"EMPRESAS.DBF", "EMPRESAS.CDX"}) kept.copy(file, root);
    root.erase("EMPRESAS.JNL");
    EXPECT_EQ(install.registerRows(), rows);
    CompanyRegister companies = install.open();
    EXPECT_FALSE(modifyAsFilledNow(companies, "PEÑA S.A.", 555));
    EXPECT_EQ(install.open().titleRow("01").value()[empresas::NO_RUC], 555);
    EXPECT_THAT(root.files("*.JNL"), IsEmpty());
}

}  // namespace
}  // namespace xud
