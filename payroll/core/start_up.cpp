/*
 * Takes a company-year folder from its stored tables to a Context with which the login can begin.
 * Recovery comes first, since the later steps read the tables it may repair. The company record is
 * then read, the tables that the login needs are probed, and only after that are DIARIO and the
 * suite's flag written. Damaged steps met on the way go through one list of told messages, so that
 * none is shown twice.
 */
#include "payroll/core/start_up.h"

#include <algorithm>

#include "payroll/core/tables.h"
#include "platform/tables/damaged_step.h"
#include "platform/values/text.h"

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
    // The inner parentheses build a string first: name is a plain char pointer, and name + '='
    // would move the pointer instead of joining text.
    for (const auto& [name, value] : values) lines += name + ('=' + value) + '\n';
    return lines;
}

void setSuiteFlag(const Folder& yearFolder, const Waiting& waiting) {
    using namespace cn_codig;
    Table settings(yearFolder, layout());
    writeLocked(settings, waiting, [&] {
        // The flag is the inverse of nulo_cfijo: 1 there stores 0, and any other value stores 1.
        settings.updateFirst({}, [](Row& row) { row.set(sw_cfijo, row[nulo_cfijo] == 1 ? 0 : 1); });
    });
}

/// The login cannot do without such a table. Any other failure is the login's to tell.
void throwIfLeftAsItIs(const Folder& yearFolder, const Layout& layout) {
    try {
        // The row is thrown away; the read is made only to bring out a DamagedStep.
        Table(yearFolder, layout, Access::readOnly).first();
    } catch (const DamagedStep&) {
        // This handler must stand before the one for Error, which would otherwise swallow the
        // damaged step too.
        throw;
    } catch (const Error&) {
    }
}

}  // namespace

std::variant<Context, Hindrance> startIn(const Folder& yearFolder, const Waiting& waiting,
                                         const std::function<void(const Error&)>& tell) {
    std::vector<std::string> told;
    const auto say = [&](const Error& error) {
        told.emplace_back(error.what());
        if (tell) tell(error);
    };
    for (const Error& untouched : Table::recoverIn(yearFolder)) say(untouched);
    // The recovery has told of every damaged step, but for one in another user's exclusive use.
    const auto unlessTold = [&](const DamagedStep& step) {
        const std::string journal = toText(step.journal());
        const auto names = [&](const std::string& text) {
            return text.find(journal) != std::string::npos;
        };
        // A step counts as told when an earlier message contains the text of its journal.
        if (std::ranges::none_of(told, names)) say(step);
    };
    try {
        const Row company = readCompanyRecord(yearFolder);
        // Leaves before DIARIO or the flag is touched.
        if (company[empresas::FECHA_INI].isEmpty()) return Hindrance::noFirstDay;
        for (const Layout* needed : {&usuarios::layout(), &cn_opcio::layout()}) {
            throwIfLeftAsItIs(yearFolder, *needed);
        }
        yearFolder.write(DIARIO, diarioOf(company));
        try {
            setSuiteFlag(yearFolder, waiting);
        } catch (const DamagedStep& step) {
            unlessTold(step);  // nothing that follows reads the flag
        }
        return Context(yearFolder, company);
    } catch (const DamagedStep& step) {
        // Only damaged steps end as a Hindrance; other errors from these steps pass on to the
        // caller.
        unlessTold(step);
        return Hindrance::leftAsTheyAre;
    }
}

}  // namespace xud
