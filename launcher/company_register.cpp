/*
 * Reads and changes the table of companies, in which title rows and fiscal-year rows share one
 * layout and are told apart by TIT. The row queries trim the stored code before comparing it, and
 * leave out rows flagged in EMP_DELE, except `years`, which returns those too. `newYearRow` and
 * `titleRowFor` only build rows in memory; storing them is left to the caller. `modifyCompany`
 * does its check, its copy of the register and its update under one lock.
 */
#include "launcher/company_register.h"

#include "common/remedies.h"

#include "platform/values/text.h"

namespace xud {

using namespace empresas;

namespace {

constexpr auto titleMark = "T";

bool isLiveTitle(const Row& row) {
    return row[TIT] == titleMark && !row[EMP_DELE];
}

bool belongsTo(const Row& row, const std::string& code) {
    return trimmed(row[COD_EMP]) == code;
}

}  // namespace

RegisterData RegisterData::of(const Row& row) {
    return {.name = trimmed(row[EMPRESA]),
            .city = trimmed(row[CIUDAD]),
            .address = trimmed(row[DIRECCION]),
            .telephone = row[NO_TELF],
            .nit = row[NO_RUC],
            .employerNumber = trimmed(row[PTRONAL])};
}

Rows CompanyRegister::companies() const {
    return table_.rows(isLiveTitle);
}

std::optional<Row> CompanyRegister::titleRow(const std::string& code) const {
    return table_.first([&](const Row& row) { return belongsTo(row, code) && isLiveTitle(row); });
}

// Returns the years flagged as deleted as well. Sorting by SDIR2 puts them in order of time
// because `newYearRow` writes the year there with four digits.
Rows CompanyRegister::years(const std::string& code) const {
    Rows rows =
        table_.rows([&](const Row& row) { return belongsTo(row, code) && row[TIT] != titleMark; });
    sortBy(rows, {SDIR2});
    return rows;
}

Rows CompanyRegister::liveYears(const std::string& code) const {
    Rows rows = years(code);
    std::erase_if(rows, where(EMP_DELE, true));
    return rows;
}

Folder CompanyRegister::companyFolder(const Row& row) const {
    return install_.rootNamed(trimmed(row[DIR1])).sub(trimmed(row[SDIR1]));
}

Folder CompanyRegister::yearFolder(const std::string& sdir1x, const std::string& sdir2x) const {
    // The root comes from the table's first row, whichever company that belongs to; with an empty
    // table the blank row stands in for it.
    const std::string dir1x = trimmed(table_.first().value_or(table_.blankRow())[DIR1]);
    return install_.yearFolder(dir1x, sdir1x, sdir2x);
}

void CompanyRegister::keepFormer() const {
    const Folder& root = install_.root();
    const Folder former = root.sub(formerRegisterFolder).make();
    // A table need not have an index or a memo file, so each of the three is copied only if it is
    // there.
    for (const char* extension : {".DBF", ".CDX", ".FPT"}) {
        const std::string file = table_.name() + extension;
        if (root.hasFile(file)) root.copy(file, former);
    }
}

// The code is captured by value because the filter is used after this function has returned. The
// title row passes the filter too, so one update reaches it together with the years.
RowFilter liveRowsOf(const std::string& code) {
    return [code](const Row& row) { return belongsTo(row, code) && !row[EMP_DELE]; };
}

std::string companyFolderName(const std::string& code) {
    return code + "-EMPRE";
}

int startYearOf(const Row& row) {
    return static_cast<int>(leadingNumber(row[SDIR2]));
}

Row newYearRow(const std::string& code, const RegisterData& company, const FiscalYear& year) {
    const auto& [first, last] = year;
    // The year is named after its first day: April 2015 to March 2016 is stored as 2015 in SDIR2
    // and GESTION, with INICIO 4 and FINAL 3.
    const std::string startYear = zeroPadded(first.year(), 4);
    return rowOf(recordLayout(), {
                                     {DIR1, InstallTree::rootName},
                                     {SDIR1, companyFolderName(code)},
                                     {SDIR2, startYear},
                                     {COD_EMP, code},
                                     {DIR_FILES, InstallTree::templateName},
                                     {EMPRESA, company.name},
                                     {RAZON_S, company.name},
                                     {CIUDAD, company.city},
                                     {PAIS, "Bolivia"},
                                     {DIRECCION, company.address},
                                     {DIR, company.address},
                                     {NO_TELF, company.telephone},
                                     {NO_RUC, company.nit},
                                     {PTRONAL, company.employerNumber},
                                     {NO_CNS, company.employerNumber},
                                     {GESTION, startYear},
                                     {INICIO, first.month()},
                                     {FINAL, last.month()},
                                     {FECHA_INI, first},
                                     {FECHA_FIN, last},
                                     {MM_VIGENTE, first.month()},
                                     {EMP_DELE, false},
                                 });
}

// The title row keeps the first year's SDIR2 and dates, so TIT is what tells the two rows apart.
// The argument is a copy, and the caller's year row stays unmarked.
Row titleRowFor(Row firstYear) {
    firstYear.set(TIT, titleMark);
    firstYear.clear({MM_VIGENTE});
    return firstYear;
}

Row nameAndNit(const std::string& name, std::int64_t nit) {
    // The fields bear the names that they have in the register, and `modifyCompany` reads them by
    // those names from the row to be saved.
    static const Layout modified("EMPRESAS", {EMPRESA, NO_RUC});
    return rowOf(modified, {{EMPRESA, name}, {NO_RUC, nit}});
}

SaveRefusal modifyCompany(CompanyRegister& companies, const std::string& code, const Row& typed,
                          const FilledRow& filled, const Waiting& waiting) {
    return writeLocked(companies.table(), waiting, [&]() -> SaveRefusal {
        // Read again under the lock, since the company may have been changed or deleted while the
        // form was open.
        const std::optional<Row> now = companies.titleRow(code);
        if (!now) return Unsaved{noCompanyToModify};
        const FilledRow::Save save = filled.against(*now, typed);
        if (!save.mayStore()) {
            return storedMeanwhile(
                "La empresa " + code + " " + trimmed((*now)[EMPRESA]) + " fue modificada",
                "Aceptar", noCompanyToModify.title);
        }
        // Done only once it is certain that something will be stored, and before the update, so
        // that the copy holds the rows as they were.
        companies.keepFormer();
        // The title row and the live years get the same values, and the name goes into both
        // EMPRESA and RAZON_S, as in `newYearRow`.
        companies.table().update(liveRowsOf(code), [&](Row& row) {
            row.set(EMPRESA, save.typed[EMPRESA]);
            row.set(RAZON_S, save.typed[EMPRESA]);
            row.set(NO_RUC, save.typed[NO_RUC]);
        });
        return std::nullopt;
    });
}

}  // namespace xud
