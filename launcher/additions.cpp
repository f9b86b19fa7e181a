/*
 * Adds a company or a fiscal year to the register and makes its folder. Both ways lock the
 * register, refuse what cannot be done, fill a draft folder from an existing one, and last put the
 * rows in through `enter`, so the register is written only once the draft is complete. The lock is
 * taken before the register is read, so that what was decided from it still holds at the commit.
 * An empty `Refusal` means success.
 */
#include "launcher/additions.h"

#include <algorithm>

#include "common/held_tables.h"
#include "launcher/new_folder.h"
#include "platform/values/text.h"

namespace xud {

using namespace empresas;

namespace {

constexpr int highestCode = 99;

constexpr std::array tablesOfOneYear = {"PL_EMPLM",    "PL_PLANAG", "PL_GEN_PXLS",
                                        "PL_PLANPRIM", "CN_TC",     "CN_UFV"};

/// Copies the files that lie directly in `model`, and gives the copy its own company-year record.
void fillYearFolder(const Folder& folder, const Folder& model, const Row& record,
                    const Waiting& waiting) {
    const HeldTables held(model, waiting);
    for (const std::string& file : held.files()) model.copy(file, folder);
    // This follows the copy because the model can bring a record of its own, which must not stay
    // in the new folder.
    Table::create(folder, recordLayout(), {record});
}

void beginYearAfresh(const Folder& folder) {
    // The employees stay as they are, but a year without their table is not worth making.
    const Table employees(folder, "PL_EMPLE", Access::exclusive);
    for (const char* name : tablesOfOneYear) {
        Table table(folder, name, Access::exclusive);
        writeAlone(table, [&] { table.clear(); });
    }
}

void enter(const Rows& rows, NewFolder& folder, CompanyRegister& companies, TableLock& lock) {
    Table& table = companies.table();
    companies.keepFormer();
    // Read before the append, so that the second function can tell whether the rows went in, even
    // if `commit` throws: 10 rows become 12 with a title and a year.
    const std::uint32_t before = table.storedRowCount();
    const auto commit = [&] {
        table.append(rows);
        lock.commit();
    };
    folder.establish(commit, [&] { return table.storedRowCount() != before; });
}

}  // namespace

bool mayBeFirstYear(int startYear, FiscalYearType type) {
    // Only the first month is compared, so any type that starts in the same month as MINERA may
    // begin in 2014 too.
    return startYear >= (type.firstMonth == MINERA.firstMonth ? 2014 : 2015);
}

Refusal addCompany(CompanyRegister& companies, const RegisterData& company, const FiscalYear& year,
                   const Waiting& waiting) {
    Table& table = companies.table();
    TableLock lock = lockTable(table, waiting);

    // The new code follows the last one in the order of `Sdir1`, and gaps are not filled: after 05
    // comes 06. An empty register starts with 1, and after 99 the next would be 100, which is
    // refused.
    const std::optional<Row> last = table.lastBy(Sdir1);
    const std::int64_t code = last ? leadingNumber((*last)[COD_EMP]) + 1 : 1;
    if (code > highestCode) {
        return Message{"No puede crear más empresas: ya se usaron los 99 códigos ",
                       "Creación de una nueva empresa", Icon::stop};
    }

    const Row row = newYearRow(zeroPadded(code, 2), company, year);
    const Folder place = companies.companyFolder(row);
    NewFolder folder(place);
    // The draft stands for the whole company folder, so the year is made one level down in it.
    // `addFiscalYear` drafts the year's folder itself.
    fillYearFolder(folder.draft().sub(row[SDIR2]).make(), place.parent().sub(row[DIR_FILES]), row,
                   waiting);
    enter({titleRowFor(row), row}, folder, companies, lock);
    return std::nullopt;
}

Refusal addFiscalYear(CompanyRegister& companies, const std::string& code,
                      const RegisterData& company, const FiscalYear& year, const Waiting& waiting) {
    Table& table = companies.table();
    TableLock lock = lockTable(table, waiting);

    const Row row = newYearRow(code, company, year);
    const Rows years = companies.liveYears(code);
    // Checked first, because `years.back()` below needs at least one row.
    if (years.empty()) return noYearToAddTo();
    if (std::ranges::any_of(years, where(SDIR2, row[SDIR2]))) return yearAlreadyThere(row[SDIR2]);

    const int startYear = startYearOf(row);
    // The model is the year right beside the new one: with 2019 to 2021 registered, 2022 is copied
    // from 2021, and 2018 from 2019.
    const int neighbour = startYear > startYearOf(years.back()) ? startYear - 1 : startYear + 1;
    const Folder parent = companies.companyFolder(row);
    NewFolder folder(parent.sub(row[SDIR2]));
    fillYearFolder(folder.draft(), parent.sub(zeroPadded(neighbour, 4)), row, waiting);
    // Only the draft is emptied; the neighbouring year keeps its rows.
    beginYearAfresh(folder.draft());
    enter({row}, folder, companies, lock);
    return std::nullopt;
}

Message noYearToAddTo() {
    return {"No existe gestión de la empresa ", "Adición de una nueva Gestión", Icon::information};
}

Message yearAlreadyThere(const std::string& startYear) {
    return {"La Gestion " + startYear + " ya existe, no puede adicionar  ", "Gestion ya existente",
            Icon::exclamation};
}

}  // namespace xud
