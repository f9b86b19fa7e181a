/*
 * Builds installations in temporary folders, each with an empty register and its own copy of a
 * template made once per process. Companies and years are added through the launcher's own
 * operations, and `filesUnder` sums up a folder tree so that tests can compare it before and
 * after.
 */
#include "tests/support/company/test_installation.h"

#include "common/passwords.h"
#include "installer/template_folder.h"
#include "launcher/additions.h"
#include "tests/support/company/test_company.h"
#include "tests/support/faulty_file_system.h"

namespace xud {
namespace {

/// Made once, since the fault sweeps want hundreds of installations.
const Folder& shippedFiles() {
    static const TempFolder folder;
    if (folder.files().empty()) {
        writeTemplateTables(folder, {scrambledForm(testPassword), scrambledForm(testPassword)});
        folder.write(InstallTree::payrollProgram, "no program");
    }
    return folder;
}

}  // namespace

// The base is initialised before `drive_`, so the path is read from the parameter before it is
// moved from.
TestInstallation::TestInstallation(std::unique_ptr<TempFolder> drive)
    : InstallTree(Folder(drive->pathOf(rootName), withoutFlushes()).make()),
      drive_(std::move(drive)) {
    Table::create(root(), empresas::registerLayout());
    // A copy for each installation, so that a test may change its template without touching the
    // shared one.
    std::filesystem::copy(shippedFiles().path(), templateFolder().path());
}

CompanyRegister TestInstallation::open(FileSystem& system) const {
    return CompanyRegister(InstallTree(Folder(root().path(), system)));
}

void TestInstallation::addCompany(const std::string& name, const std::vector<int>& startYears,
                                  std::int64_t nit, FiscalYearType type) const {
    CompanyRegister companies = open();
    const RegisterData company{.name = name, .city = "La Paz", .nit = nit};
    xud::addCompany(companies, company, FiscalYear::of(startYears.front(), type), neverWaits);
    // Read back from the last row of the register, where the company just added is expected.
    // `startYears` must not be empty; {2024, 2023} creates the company with 2024 and then adds
    // 2023.
    const std::string code = registerRows().back()[empresas::COD_EMP];
    for (std::size_t i = 1; i < startYears.size(); ++i) {
        addFiscalYear(companies, code, company, FiscalYear::of(startYears[i], type), neverWaits);
    }
}

void TestInstallation::changeRegister(const RowFilter& filter, const RowChange& change) const {
    CompanyRegister companies = open();
    writeLocked(companies.table(), neverWaits, [&] { companies.table().update(filter, change); });
}

// A missing folder gives an empty map, and empty folders leave no entry. Digests of `std::hash`
// may be compared only within one run of the program.
std::map<std::string, std::size_t> filesUnder(const Folder& folder) {
    std::map<std::string, std::size_t> found;
    if (!folder.exists()) return found;
    for (const std::string& file : folder.files()) {
        found[file] = std::hash<std::string>()(folder.read(file));
    }
    for (const Folder& inner : folder.folders()) {
        for (const auto& [path, digest] : filesUnder(inner)) {
            found[inner.name() + '/' + path] = digest;
        }
    }
    return found;
}

}  // namespace xud
