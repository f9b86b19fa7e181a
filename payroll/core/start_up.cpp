#include "payroll/core/start_up.h"

#include "payroll/core/tables.h"

namespace xud {
namespace {

std::string diarioOf(const Row& company) {
    using namespace empresas;
    const std::pair<const char*, std::string> values[] = {
        {"diario1", company[EMPRESA]},
        {"diario2", trimmed(company[CIUDAD]) + '-' + trimmed(company[PAIS])},
        {"diario3", fiscalYearOf(company).span("  AL  ")},
        {"gestione", company[GESTION]},
        {"ciudade", company[CIUDAD]},
        {"fecha_inie", company[FECHA_INI].toString()},
        {"fecha_fine", company[FECHA_FIN].toString()},
    };
    std::string lines;
    for (const auto& [name, value] : values) lines += name + ('=' + value) + '\n';
    return lines;
}

void setSuiteFlag(const Folder& yearFolder, const Waiting& waiting) {
    using namespace cn_codig;
    Table settings(yearFolder, layout());
    writeLocked(settings, waiting, [&] {
        settings.updateFirst({}, [](Row& row) { row.set(sw_cfijo, row[nulo_cfijo] == 1 ? 0 : 1); });
    });
}

}  // namespace

std::optional<Context> startIn(const Folder& yearFolder, const Waiting& waiting,
                               const std::function<void(const Error&)>& tell) {
    for (const Error& untouched : Table::recoverIn(yearFolder)) {
        if (tell) tell(untouched);
    }
    const Row company = readCompanyRecord(yearFolder);
    if (company[empresas::FECHA_INI].isEmpty()) return std::nullopt;
    yearFolder.write(DIARIO, diarioOf(company));
    setSuiteFlag(yearFolder, waiting);
    return Context(yearFolder, company);
}

}  // namespace xud
