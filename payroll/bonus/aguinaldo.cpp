/*
 * Works out the aguinaldo from monthly earnings and the entry date. averageOf averages the months
 * with earnings, serviceOf turns the entry date into months and days, and aguinaldoOf joins them.
 * Without earnings there is no result.
 */
#include "payroll/bonus/aguinaldo.h"

#include <numeric>

namespace xud {
namespace {

/// Over the months in which something was earned.
std::optional<BonusEarnings> averageOf(const BonusMonths& months) {
    BonusEarnings sum;
    int count = 0;
    for (const BonusEarnings& month : months) {
        if (month.total <= 0) continue;
        ++count;
        sum.total += month.total;
        for (std::size_t i = 0; i < sum.components.size(); ++i) {
            sum.components[i] += month.components[i];
        }
    }
    if (count == 0) return std::nullopt;

    BonusEarnings average = sum;
    // Divides by the months counted: 900, 0 and 1100 average 1000.
    average.total = roundToCents(sum.total / count);
    for (Money& component : average.components) component = roundToCents(component / count);
    return average;
}

Money amountOf(Money average, Service service) {
    // A full year pays the average itself, as rounding would lose cents: 1000 / 12 gives 83.33,
    // and twelve of those 999.96.
    if (service.months == 12) return average;
    return roundToCents(bonusPerMonth(average) * service.months) +
           roundToCents(bonusPerDay(average) * service.days);
}

}  // namespace

// For 2023, entry on 1 September gives 4 months, and on 15 September 3 months and 16 days, the
// entry day included. Entry on 4 January lies 361 days before the year's end and counts as a full
// year; 5 January lies 360 and gives 11 months and 27 days.
Service serviceOf(Date entry, int year) {
    const Date end(year, 12, 31);
    if (entry > end) return {};
    if (entry.isEmpty() || end - entry > 360) return {.months = 12};
    if (entry.day() == 1) return {.months = 13 - entry.month()};
    return {.months = 12 - entry.month(),
            .days = Date::lastOfMonth(entry.year(), entry.month()) - entry + 1};
}

Money bonusPerMonth(Money average) {
    return roundToCents(average / 12);
}

Money bonusPerDay(Money average) {
    return roundToCents(average / 360);
}

std::optional<Aguinaldo> aguinaldoOf(const BonusMonths& months, Date entry, int year) {
    const std::optional<BonusEarnings> average = averageOf(months);
    if (!average) return std::nullopt;

    // Adds averages already rounded one by one, so it can differ from average->total by cents.
    const Money componentsTotal =
        std::accumulate(average->components.begin(), average->components.end(), Money{});
    const Service service = serviceOf(entry, year);
    const Decimal monthsWorked = roundTo(2, service.months + Decimal(service.days) / 30);
    return Aguinaldo{
        .average = *average,
        .componentsTotal = componentsTotal,
        .service = service,
        .monthsWorked = monthsWorked,
        .amount = amountOf(average->total, service),
        .twelfths = roundToCents(componentsTotal * monthsWorked / 12),
    };
}

// Days do not count: 2 months and 29 days fall short, except for an obrero.
bool qualifies(Service service, bool isObrero) {
    return service.months >= 3 || isObrero;
}

}  // namespace xud
