#include "payroll/monthly/month_close.h"

#include <algorithm>

#include "payroll/core/month_status.h"
#include "payroll/monthly/month_rows.h"
#include "platform/values/text.h"

namespace xud {
namespace {

using namespace record;

constexpr auto closedButUnfinished = "s";

enum class Attempt { first, repeated };

/// Harmless to repeat: nothing can be entered for the next month before the close is finished.
void resetMonthValues(Row& employee) {
    employee.set(HRS_X_DIA, payroll::hoursPaidPerDay);
    employee.set(BASICO, employee[TBASICO]);
    employee.clear({DIAS, HORAS, NO_DOMING, NO_D_TRAB, NO_HRS_X, NO_HRS_RN, NO_HRS_XD});
    employee.clear({IMP_DOMING, IMP_D_TRAB, IMP_HRS_X, IMP_HRS_RN, IMP_HRS_XD, ANTIGUEDAD,
                    BONO_PROD, SFRONTERA, BONO_OTRO, BONO_OTROS, GANADO});
    employee.clear(
        {CTA_IV, IMXRC, COM_AFP, ASA_BS, ANS_BS, AFP, PREVISION, FUTURO, CNS, FCF, FOPEBA, FONVI});
    employee.clear({SUELDO, FORMULARIO, OTROD, OTROSD, DESCUENTOS, LIQUIDO});
    clearTaxResults(employee);
}

/// The computation leaves its month and a closing UFV in the row, and only the carry takes that UFV
/// away. An employee who was not computed has nothing to carry, however often it is tried.
bool isCarried(const Row& employee, std::int64_t month) {
    return employee[NO_MES] == month && employee[UFV_FIN] == 0;
}

void carry(Row& employee, const Balances& next) {
    takeBalance(employee, next);
    employee.set(UFV_INI, employee[UFV_FIN]);
    employee.set(UFV_FIN, 0);
}

Balances balancesForNextMonth(const Table& lines) {
    return balancesLeftBy(lines, withStatus(status::open));
}

void setStatus(Table& table, const RowFilter& filter, const char* status) {
    table.update(filter, [&](Row& row) { row.set(PROCESADO, status); });
}

void passToNextMonth(Table& months, const char* closedStatus) {
    const Rows all = months.rows();
    const auto open = std::ranges::find_if(all, withStatus(status::open));
    const Row& next = open + 1 == all.end() ? all.front() : *(open + 1);
    setStatus(months, where(NO_MES, (*open)[NO_MES]), closedStatus);
    if (statusOf(next) == status::unprocessed) {
        setStatus(months, where(NO_MES, next[NO_MES]), status::open);
    }
}

/// All that follows the first commit.
void finishClose(CycleTurn& turn, CycleTables& tables, std::int64_t month, const Balances& next,
                 Attempt attempt, const Waiting& waiting) {
    writeLocked(tables.employees, waiting, [&] {
        tables.employees.updateAll([&](Row& employee) {
            if (attempt == Attempt::first || !isCarried(employee, month)) carry(employee, next);
            resetMonthValues(employee);
        });
    });
    writeLocked(tables.lines, waiting,
                [&] { setStatus(tables.lines, withStatus(status::open), status::closed); });
    setStatus(tables.months, where(PROCESADO, closedButUnfinished), status::closed);
    turn.commit();
}

std::optional<std::int64_t> monthLeftHalfClosed(const CycleTables& tables) {
    const std::optional<Row> openLine = tables.lines.first(withStatus(status::open));
    const std::optional<Row> month = tables.months.first([&](const Row& row) {
        const bool hasOpenLines = openLine && (*openLine)[NO_MES] == row[NO_MES];
        return row[PROCESADO] == closedButUnfinished ||
               (statusOf(row) == status::closed && hasOpenLines);
    });
    return month ? std::optional((*month)[NO_MES]) : std::nullopt;
}

/// Closed without a row, a month could never be computed again. One without employees has none.
Refusal unlessComputed(const CycleTables& tables, const Row& month) {
    if (!tables.employees.first() || tables.lines.first(withStatus(status::open))) return {};
    return Message{"NO FUE PROCESADA LA PLANILLA DE " + upper(trimmed(month[pl_ctrlm::NOM_MES])) +
                       "\nEjecute <<Procesar Planilla>> antes del Cierre del mes ",
                   "Planilla no Procesada", Icon::stop};
}

}  // namespace

CycleTurn::CycleTurn(CycleTables& tables, const Waiting& waiting)
    : lock_(lockTable(tables.months, waiting)), finished_(monthLeftHalfClosed(tables)) {
    if (!finished_) return;
    finishClose(*this, tables, *finished_, balancesForNextMonth(tables.lines), Attempt::repeated,
                waiting);
}

bool isOpenMonth(const Table& months, std::int64_t month) {
    const std::optional<Row> open = openMonthOf(months);
    return open && (*open)[NO_MES] == month;
}

Rows settledMonths(CycleTables& tables, const Waiting& waiting) {
    const CycleTurn turn(tables, waiting);
    return tables.months.rows();
}

Refusal closeMonth(CycleTables& tables, std::int64_t month, const Waiting& waiting) {
    CycleTurn turn(tables, waiting);
    if (turn.hasFinished(month)) return {};
    if (!isOpenMonth(tables.months, month)) {
        return Message{"ERROR! en el cierre del mes ", "Error de datos"};
    }
    if (Refusal refusal = unlessComputed(tables, *openMonthOf(tables.months))) return refusal;

    const Balances next = balancesForNextMonth(tables.lines);
    passToNextMonth(tables.months, next.empty() ? closedButUnfinished : status::closed);
    turn.commit();
    finishClose(turn, tables, month, next, Attempt::first, waiting);
    return {};
}

}  // namespace xud
