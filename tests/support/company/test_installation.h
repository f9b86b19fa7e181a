#pragma once

#include <map>

#include "launcher/company_register.h"
#include "tests/support/temp_folder.h"

namespace xud {

/// An installation as the installer leaves it: an empty register and the template, whose payroll
/// program is a file that cannot be run.
class TestInstallation : public InstallTree {
public:
    TestInstallation() : TestInstallation(std::make_unique<TempFolder>()) {}

    CompanyRegister open() const { return CompanyRegister(InstallTree(root())); }
    /// The register, opened through a file system of the test's choice.
    CompanyRegister open(FileSystem& system) const;
    Rows registerRows() const { return open().table().rows(); }

    /// Adds the next company, in La Paz; and then its other fiscal years, in the order given.
    void addCompany(const std::string& name, const std::vector<int>& startYears = {2024},
                    std::int64_t nit = 0, FiscalYearType type = COMERCIAL) const;
    void changeRegister(const RowFilter& filter, const RowChange& change) const;

    /// A folder under the root: "01-EMPRE/2024".
    Folder at(const std::string& path) const {
        return Folder(root().path() / path, root().system());
    }

private:
    explicit TestInstallation(std::unique_ptr<TempFolder> drive);

    std::unique_ptr<TempFolder> drive_;
};

/// Every file under a folder, by its path from there, with a digest of its content.
std::map<std::string, std::size_t> filesUnder(const Folder& folder);

}  // namespace xud
