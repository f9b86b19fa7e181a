#include "payroll/core/company_data.h"

#include "payroll/core/start_up.h"
#include "payroll/core/tables.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

/// The record, and the NIT that the settings hold too.
struct Saved {
    Saved(const Folder& folder, Access access)
        : record(Table(folder, empresas::recordLayout(), access).rows()),
          nit(Table(folder, cn_codig::layout(), access).first().value()[cn_codig::NIT]) {}

    bool operator==(const Saved&) const = default;

    Rows record;
    std::int64_t nit;
};

TEST(CompanyData, StruckAtAnyCallIsSavedInBothTablesOrInNeither) {
    const TestCompany company;
    CompanyData data = CompanyTables(company.folder()).read();
    data.name = "PEÑA S.A.";
    data.nit = 555;
    expectWholeOrNothing<Saved>(
        company.folder(),
        [&](FileSystem& system) {
            CompanyTables(Folder(company.folder().path(), system)).save(data, neverWaits);
        },
        [](const Folder& folder) { startIn(folder, neverWaits); }, Telling::truly);
}

}  // namespace
}  // namespace xud
