#include "payroll/monthly/cycle_tables.h"

namespace xud {

using namespace record;

Balances balancesLeftBy(const Table& lines, const RowFilter& filter) {
    Balances balances;
    lines.scan([&](const Row& line) {
        if (filter(line)) balances.emplace(line[NUMERO], line[SIGUIENTE]);
    });
    return balances;
}

void takeBalance(Row& employee, const Balances& balances) {
    const auto found = balances.find(employee[NUMERO]);
    if (found != balances.end()) employee.set(SALDO_ANT, found->second);
}

}  // namespace xud
