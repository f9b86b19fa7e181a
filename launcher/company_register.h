#pragma once

#include <optional>
#include <string>

#include "common/company_record.h"
#include "common/install_tree.h"
#include "common/lock_retry.h"
#include "platform/tables/filled_row.h"

namespace xud {

/// What the register forms show of a company, and take.
struct RegisterData {
    std::string name;
    std::string city;
    std::string address;
    std::int64_t telephone = 0;
    std::int64_t nit = 0;
    std::string employerNumber;

    static RegisterData of(const Row& row);
};

/// The table EMPRESAS of the install root, open shared. Each company has a title row and then one
/// row for each fiscal year. No row is ever removed: those of a deleted company are flagged.
class CompanyRegister {
public:
    explicit CompanyRegister(InstallTree install)
        : install_(std::move(install)), table_(install_.root(), empresas::registerLayout()) {}

    const InstallTree& install() const { return install_; }
    Table& table() { return table_; }

    /// The title rows of the live companies.
    Rows companies() const;
    /// Nothing for a company that is not live.
    std::optional<Row> titleRow(const std::string& code) const;
    /// Both from the first fiscal year to the last.
    Rows years(const std::string& code) const;
    Rows liveYears(const std::string& code) const;

    /// The company folder that a row names.
    Folder companyFolder(const Row& row) const;
    /// A company-year folder, under the root that the first row names.
    Folder yearFolder(const std::string& sdir1x, const std::string& sdir2x) const;

    /// Copies the register as it stands into the install root's folder `formerRegisterFolder`, so
    /// that the user can put it back should the journal of the change about to be made be damaged:
    /// no backup holds it. Under the register's lock, before every change of it.
    void keepFormer() const;

private:
    InstallTree install_;
    Table table_;
};

/// Takes the rows of a company that are not flagged as deleted.
RowFilter liveRowsOf(const std::string& code);

std::string companyFolderName(const std::string& code);
int startYearOf(const Row& row);

Row newYearRow(const std::string& code, const RegisterData& company, const FiscalYear& year);
Row titleRowFor(Row firstYear);

/// The modification's refusal of a company that is not live.
inline const Message noCompanyToModify{"No existen datos de la empresa ", "Modificación de Datos",
                                       Icon::information};

/// The name and the NIT, which are what the form that modifies a company shows and takes.
Row nameAndNit(const std::string& name, std::int64_t nit);

/// Changes the name and the NIT in the register; the company-year records keep theirs. `typed` is
/// what `nameAndNit` made of the form, which was filled from the company's title row as `filled`:
/// of the two, it stores what the form changed, and keeps what another user stored meanwhile;
/// where both changed one, it stores nothing. Refuses with `noCompanyToModify` when the company is
/// not live.
SaveRefusal modifyCompany(CompanyRegister& companies, const std::string& code, const Row& typed,
                          const FilledRow& filled, const Waiting& waiting);

}  // namespace xud
