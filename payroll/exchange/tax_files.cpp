#include "payroll/exchange/tax_files.h"

#include <algorithm>
#include <unordered_set>

#include "common/company_record.h"
#include "common/lock_retry.h"
#include "payroll/employees/identity.h"
#include "payroll/exchange/tables.h"
#include "platform/values/text.h"

namespace xud {
namespace {

using namespace record;

constexpr Money leastDeclaredEarnings = 7000;
constexpr auto dependentsFolder = "IMPORTAR";
constexpr auto dependentsFile = "DEPENDIE.TXT";

bool isPermanentIn(int month, const Row& row) {
    return row[NO_MES] == month && row[TIPO_PLAN] == 1;
}

/// Whatever would shift the fields of a line becomes a blank.
std::string withoutSeparators(std::string text) {
    for (std::size_t at = 0; (at = text.find_first_of("|\r\n", at)) != std::string::npos;) {
        text.replace(at, text.compare(at, 2, "\r\n") == 0 ? 2 : 1, " ");
    }
    return text;
}

/// One line for each row, with "|" between its fields; numbers are whole.
std::string delimited(const Rows& rows, std::initializer_list<Field> fields) {
    std::string text;
    for (const Row& row : rows) {
        for (const Field& field : fields) {
            if (&field != fields.begin()) text += '|';
            text += field.type() == 'N'
                        ? row.number(field).toString(0)
                        : trimmed(withoutSeparators(std::get<std::string>(row.value(field))));
        }
        text += "\r\n";
    }
    return toCodePage(text);
}

Row rcIvaLineOf(Row payroll, std::int64_t nit) {
    fillIdentityDocument(payroll);
    Row line(pl_total::layout(), payroll);
    line.set(pl_total::NIT, nit);
    for (const MoneyField& amount : {GANADO, FORMULARIO, IVA, SIGUIENTE}) {
        line.set(amount, roundToWhole(line[amount]));
    }
    return line;
}

Row dependentOf(Row employee, std::int64_t nit) {
    fillIdentityDocument(employee);
    Row dependent(exp_dep::layout(), employee);
    dependent.set(exp_dep::nit, nit);
    if (isBlank(dependent[exp_dep::domicilio])) dependent.set(exp_dep::domicilio, "Direccion");
    return dependent;
}

}  // namespace

TaxFiles::WorkTable::WorkTable(Folder yearFolder)
    : folder(std::move(yearFolder)), table(Table::create(folder, exp_dep::layout())) {}

TaxFiles::WorkTable::~WorkTable() {
    table.reset();
    // Else another user has it by now, or the next opening replaces it.
    ifPossible([this] { Table::erase(folder, exp_dep::layout().name()); });
}

TaxFiles::TaxFiles(Folder yearFolder)
    : folder_(std::move(yearFolder)),
      dependents_(folder_),
      employees_(folder_, pl_emple::layout(), Access::exclusive),
      company_(folder_, empresas::recordLayout(), Access::exclusive),
      months_(folder_, pl_emplm::layout(), Access::exclusive) {}

std::int64_t TaxFiles::nit() const {
    const std::optional<Row> company = company_.first();
    return company ? (*company)[empresas::NO_RUC] : 0;
}

Rows TaxFiles::rcIvaSelection(int month) const {
    Rows lines;
    months_.scan([&, employer = nit()](const Row& row) {
        if (isPermanentIn(month, row) && row[GANADO] >= leastDeclaredEarnings) {
            lines.push_back(rcIvaLineOf(row, employer));
        }
    });
    return lines;
}

void TaxFiles::writeRcIvaFile(int month, const Folder& destination) const {
    const FiscalYear year = fiscalYearOf(company_.first().value_or(company_.blankRow()));
    const std::string period = zeroPadded(month, 2) + zeroPadded(year.DD_MM_AAAA(month).year(), 4);
    destination.write("RC_IVA_" + period + '_' + std::to_string(nit()) + ".TXT",
                      delimited(rcIvaSelection(month), {pl_total::NIT, ANIO, NO_MES, CI, GANADO,
                                                        FORMULARIO, IVA, SIGUIENTE}));
}

std::optional<std::string> TaxFiles::earlierDependentsFile() const {
    const Folder folder = folder_.sub(dependentsFolder);
    if (!folder.hasFile(dependentsFile)) return std::nullopt;
    const Path file = folder.pathOf(dependentsFile);
    return toText(file.root_directory() / file.relative_path());
}

void TaxFiles::markDependents(int month) {
    std::unordered_set<std::int64_t> paid;
    months_.scan([&](const Row& row) {
        if (isPermanentIn(month, row) && row[GANADO] > 0) paid.insert(row[NUMERO]);
    });
    writeAlone(employees_, [&] {
        employees_.updateAll([&](Row& row) { row.set(MARCA, paid.contains(row[NUMERO]) ? 1 : 0); });
    });
}

void TaxFiles::writeDependentsFile(int month) {
    const Folder destination = folder_.sub(dependentsFolder).make();
    markDependents(month);

    Rows rows = employees_.rows(where(MARCA, 1));
    std::ranges::transform(rows, rows.begin(), [employer = nit()](const Row& row) {
        return dependentOf(row, employer);
    });
    Table& workTable = *dependents_.table;
    writeAlone(workTable, [&] {
        workTable.clear();
        workTable.append(rows);
    });
    destination.write(dependentsFile,
                      delimited(rows, {exp_dep::Tipo_doc, exp_dep::ci, LUG_EXP, AP_PATERNO,
                                       AP_MATERNO, NOMBRE, exp_dep::domicilio, exp_dep::nit}));
}

}  // namespace xud
