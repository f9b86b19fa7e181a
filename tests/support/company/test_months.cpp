/*
 * Takes months through entry, computation and closing with the payroll's own operations, on the
 * tables of a `TestCompany`. `closeTestMonths` computes each month with `computeTestMonth` before
 * it closes it.
 */
#include "tests/support/company/test_months.h"

#include <algorithm>
#include <stdexcept>

#include "payroll/core/month_status.h"
#include "payroll/monthly/month_close.h"
#include "payroll/monthly/month_run.h"

namespace xud {

Ufv testUfv(Date day) {
    // In millionths: January 2024 gives 2.406125, and November 2023, one month before the base,
    // 2.393875. The day within the month has no effect.
    return Decimal::ofUnits(2'400'000 + 6'125 * ((day.year() - 2024) * 12 + day.month()), 6);
}

void computeTestMonth(const TestCompany& company, int month, const RowChange& enter) {
    // A month that was computed and left open is closed properly, or its rows would be replaced.
    for (const Row& open : company.rows(pl_ctrlm::layout(), withStatus(status::open))) {
        CycleTables tables(company.folder());
        // The month asked for is left open to be computed again; one without open lines is left to
        // `openMonth`.
        if (open[pl_ctrlm::NO_MES] != month && tables.lines.first(withStatus(status::open))) {
            closeMonth(tables, open[pl_ctrlm::NO_MES], neverWaits);
        }
    }
    // Has to come before `beginEntry`, which is not told the month.
    company.openMonth(month);

    EntryTables tables(company.folder());
    auto [name, header, rows, filled] =
        beginEntry(tables, company.context().year, neverWaits).value();
    // Going back by its own day number leads to the last day of the month before: 31 March 2024 to
    // 29 February.
    header.UFV_INI = testUfv(header.lastDay.plusDays(-header.lastDay.day()));
    header.UFV_FIN = testUfv(header.lastDay);
    header.FE_PAGO = header.lastDay;
    if (enter) std::ranges::for_each(rows, enter);
    if (runMonth(tables, header, rows, filled, neverWaits).kind != RunResult::Kind::done) {
        throw std::logic_error("the computation of " + name + " was refused");
    }
}

void closeTestMonths(const TestCompany& company, const std::vector<int>& months,
                     const RowChange& enter) {
    for (const int month : months) {
        computeTestMonth(company, month, enter);
        CycleTables tables(company.folder());
        if (const Refusal refusal = closeMonth(tables, month, neverWaits)) {
            throw std::logic_error(refusal->text);
        }
    }
}

}  // namespace xud
