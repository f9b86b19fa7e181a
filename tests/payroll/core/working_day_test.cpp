#include "payroll/core/working_day.h"

#include <gtest/gtest.h>

#include "payroll/core/tables.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

TEST(WorkingDate, IsTodayWithinAKnownFiscalYearAndElseItsFirstDay) {
    const FiscalYear april = FiscalYear::of(2024, INDUSTRIAL);
    const FiscalYear march{{2024, 3, 1}, {2025, 2, 28}};
    const struct {
        FiscalYear year;
        Date today;
        std::optional<Date> expected;
    } cases[] = {
        {april, {2025, 3, 31}, Date(2025, 3, 31)}, {april, {2025, 4, 1}, april.fecha_inie},
        {april, {2024, 3, 31}, april.fecha_inie},  {march, {2024, 6, 1}, std::nullopt},
        {march, {2026, 6, 1}, march.fecha_inie},   {{}, {2024, 6, 1}, std::nullopt},
    };
    for (const auto& [year, today, expected] : cases) {
        EXPECT_EQ(workingDate(year, today), expected) << year.span() << " on " << today;
    }
}

Date may(int day) {
    return {2024, 5, day};
}

TEST(DailyValues, ARateHoldsUntilTheNextAndAUfvForItsDayAlone) {
    const TestCompany company;
    DailyValues values(company.folder());
    values.record(may(20), 6.97_dec, 0, neverWaits);
    values.record(may(10), 6.96_dec, 2.501234_dec, neverWaits);
    company.append(cn_tc::layout(), {rowOf(cn_tc::layout(), {{cn_tc::Fecha, may(12)}})});

    EXPECT_EQ(values.exchangeRate(may(9)), 0);
    EXPECT_EQ(values.exchangeRate(may(12)), 6.96_dec);
    EXPECT_EQ(values.exchangeRate(may(21)), 6.97_dec);
    EXPECT_EQ(values.ufv(may(10)), 2.501234_dec);
    EXPECT_EQ(values.ufv(may(11)), 0);
}

TEST(DailyValues, ADayKeepsOneRowWhichAZeroLeavesAlone) {
    const TestCompany company;
    DailyValues values(company.folder());
    values.record(may(10), 6.96_dec, 2.5_dec, neverWaits);
    values.record(may(10), 6.86_dec, 0, neverWaits);

    EXPECT_EQ(company.rows(cn_tc::layout()).size(), 1);
    EXPECT_EQ(values.exchangeRate(may(10)), 6.86_dec);
    EXPECT_EQ(values.ufv(may(10)), 2.5_dec);
}

}  // namespace
}  // namespace xud
