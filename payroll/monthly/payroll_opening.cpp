#include "payroll/monthly/payroll_opening.h"

#include "common/lock_retry.h"
#include "payroll/core/month_status.h"
#include "payroll/monthly/month_rows.h"

namespace xud {
namespace {

using namespace record;
using empresas::DIR1;
using empresas::SDIR1;

constexpr auto missingTitle = "Inicialización de la Planilla de Sueldos";
constexpr auto previousYearTitle = "Inicializar Planilla de Sueldos";

void clearMonthAmounts(Row& employee) {
    employee.clear({IMP_HRS_X, BONO_OTRO, BONO_OTROS, FORMULARIO, OTROD, OTROSD});
    clearTaxResults(employee);
}

std::optional<CycleTables> holdUnlessMissing(const Folder& folder, const Refusal& missing) {
    std::optional<CycleTables> tables;
    if (!missing) tables.emplace(folder, Access::exclusive);
    return tables;
}

}  // namespace

// The year's tables are taken before its record, so that one in use is the first one named.
PayrollOpening::PayrollOpening(const Folder& yearFolder)
    : folder_(yearFolder),
      tables_(holdUnlessMissing(yearFolder, missingTable())),
      record_(yearFolder, empresas::recordLayout(), Access::exclusive),
      company_(record_.first().value_or(record_.blankRow())) {}

Date PayrollOpening::lastDayOfPreviousYear() const {
    return company_[empresas::FECHA_INI].plusDays(-1);
}

std::string PayrollOpening::previousYear() const {
    return std::to_string(leadingNumber(company_[empresas::SDIR2]) - 1);
}

std::string PayrollOpening::pathOfPreviousYear() const {
    return toText(toPath('/' + trimmed(company_[DIR1]) + '/' + trimmed(company_[SDIR1]) + '/' +
                         previousYear() + '/'));
}

Refusal PayrollOpening::missingTable() const {
    const struct {
        const Layout& table;
        const char* text;
        const char* title;
    } needed[] = {
        {pl_ctrlm::layout(), "ERROR!!! No Existe el archivo de control de la Planilla de Sueldos",
         "Inicialización de la Planilla de sueldos"},
        {pl_emplm::layout(), "ERROR!!! No Existe el archivo mensual de la Planilla de Sueldos",
         missingTitle},
        {pl_emple::layout(), "ERROR!!! No Existe el archivo de Empleados", missingTitle},
    };
    for (const auto& [table, text, title] : needed) {
        if (!Table::exists(folder_, table.name())) return Message{text, title, Icon::exclamation};
    }
    return {};
}

void PayrollOpening::openFirstTime(int startMonth) {
    writeOpening(startMonth, [&] { tables().employees.updateAll(clearMonthAmounts); });
}

Refusal PayrollOpening::openFromPreviousYear(int startMonth) {
    if (lastDayOfPreviousYear().isEmpty()) {
        return Message{"No existe la fecha inicial para  apertura", previousYearTitle,
                       Icon::exclamation};
    }
    const Folder previous = previousYearFolder(InstallTree::around(folder_), company_);
    if (!Table::exists(previous, pl_emplm::layout().name())) {
        return Message{"ERROR!!! No Existe La Gestión.. " + previousYear(), missingTitle,
                       Icon::exclamation};
    }

    const Table previousLines(previous, pl_emplm::layout(), Access::exclusiveReadOnly);
    const int lastMonth = company_[empresas::FECHA_FIN].month();
    const Balances balances = balancesLeftBy(previousLines, [&](const Row& line) {
        return line[NO_MES] == lastMonth && statusOf(line) == status::closed;
    });
    if (balances.empty()) {
        return Message{
            "Debe Procesar la Planilla de Sueldos del periodo anterior y realizar el cierre",
            previousYearTitle, Icon::information};
    }
    Rows employees =
        copyAs(pl_emple::layout(), Table(previous, pl_emple::layout(), Access::readOnly).rows());
    for (Row& employee : employees) {
        takeBalance(employee, balances);
        clearMonthAmounts(employee);
        employee.verify();
    }

    writeOpening(startMonth, [&] {
        tables().employees.clear();
        tables().employees.append(employees);
    });
    return {};
}

void PayrollOpening::writeOpening(int startMonth, const std::function<void()>& setEmployees) {
    TablesLock lock = lockTables(tables().all(), [] {});  // held alone, so never waits
    setEmployees();
    tables().lines.clear();
    Table& months = tables().months;
    months.updateAll([](Row& month) { month.set(PROCESADO, status::unprocessed); });
    months.updateFirst(where(NO_MES, startMonth),
                       [](Row& month) { month.set(PROCESADO, status::open); });
    lock.commit();
}

}  // namespace xud
