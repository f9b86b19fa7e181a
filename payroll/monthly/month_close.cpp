#include "payroll/monthly/month_close.h"

#include <algorithm>

#include "payroll/core/month_status.h"
#include "payroll/monthly/month_rows.h"
#include "platform/values/text.h"

namespace xud {
namespace {

using namespace record;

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

void carry(Row& employee, const Balances& next) {
    takeBalance(employee, next);
    employee.set(UFV_INI, employee[UFV_FIN]);
    employee.set(UFV_FIN, 0);
}

void setStatus(Table& table, const RowFilter& filter, const char* status) {
    table.update(filter, [&](Row& row) { row.set(PROCESADO, status); });
}

void passToNextMonth(Table& months) {
    const Rows all = months.rows();
    const auto open = std::ranges::find_if(all, withStatus(status::open));
    const Row& next = open + 1 == all.end() ? all.front() : *(open + 1);
    setStatus(months, where(NO_MES, (*open)[NO_MES]), status::closed);
    if (statusOf(next) == status::unprocessed) {
        setStatus(months, where(NO_MES, next[NO_MES]), status::open);
    }
}

/// Closed without a row, a month could never be computed again. One without employees has none.
Refusal unlessComputed(const CycleTables& tables, const Row& month) {
    if (!tables.employees.first() || tables.lines.first(withStatus(status::open))) return {};
    return Message{"NO FUE PROCESADA LA PLANILLA DE " + upper(trimmed(month[pl_ctrlm::NOM_MES])) +
                       "\nEjecute <<Procesar Planilla>> antes del Cierre del mes ",
                   "Planilla no Procesada", Icon::stop};
}

}  // namespace

bool isOpenMonth(const Table& months, std::int64_t month) {
    const std::optional<Row> open = openMonthOf(months);
    return open && (*open)[NO_MES] == month;
}

Refusal closeMonth(CycleTables& tables, std::int64_t month, const Waiting& waiting) {
    TablesLock lock = lockTables(tables.all(), waiting);
    if (!isOpenMonth(tables.months, month)) {
        return Message{"ERROR! en el cierre del mes ", "Error de datos"};
    }
    if (Refusal refusal = unlessComputed(tables, *openMonthOf(tables.months))) return refusal;

    const Balances next = balancesLeftBy(tables.lines, withStatus(status::open));
    passToNextMonth(tables.months);
    tables.employees.updateAll([&](Row& employee) {
        carry(employee, next);
        resetMonthValues(employee);
    });
    setStatus(tables.lines, withStatus(status::open), status::closed);
    lock.commit();
    return {};
}

}  // namespace xud
