#include "payroll/bonus/aguinaldo.h"

#include <gtest/gtest.h>

namespace xud {
namespace {

/// Months in which all was basic pay.
BonusMonths earning(Money september, Money october, Money november) {
    return {{{september, {september}}, {october, {october}}, {november, {november}}}};
}

TEST(Aguinaldo, FollowsTheServiceUpToTheEndOfTheYear) {
    const struct {
        Date entry;
        Service service;
        Money amount;
        Money twelfths;
    } cases[] = {
        {Date(2009, 6, 20), {12, 0}, 3100, 3100},  // the average itself, not 12 x 258.33
        {Date(2016, 1, 5), {12, 0}, 3100, 3100},   // 361 days
        {Date(2016, 1, 6), {11, 26}, 3065.49_dec, 3066.42_dec},
        {Date(2016, 2, 10), {10, 20}, 2755.50_dec, 2756.42_dec},  // a leap year
        {Date(2016, 9, 16), {3, 15}, 904.14_dec, 904.17_dec},
        {Date(2016, 10, 1), {3, 0}, 774.99_dec, 775},
        {Date(2016, 10, 2), {2, 30}, 774.96_dec, 775},
        {Date(), {12, 0}, 3100, 3100},
        {Date(2017, 1, 1), {0, 0}, 0, 0},
    };
    for (const auto& [entry, service, amount, twelfths] : cases) {
        SCOPED_TRACE(entry);
        const Aguinaldo bonus = aguinaldoOf(earning(3000, 3000, 3300), entry, 2016).value();
        EXPECT_EQ(bonus.service, service);
        EXPECT_EQ(bonus.amount, amount);
        EXPECT_EQ(bonus.twelfths, twelfths);
    }
    EXPECT_EQ(serviceOf(Date(2015, 1, 4), 2015), (Service{12, 0}));
    EXPECT_EQ(serviceOf(Date(2015, 1, 5), 2015), (Service{11, 27}));
}

TEST(Aguinaldo, AveragesTheMonthsInWhichSomethingWasEarned) {
    const std::pair<BonusMonths, Money> cases[] = {
        {earning(1000, 1000, 1000.02_dec), 1000.01_dec},
        {earning(0, 3000, 3000.01_dec), 3000.01_dec},  // the half goes up
        {earning(0, 0, 2500), 2500},
        {earning(4000, 0, 3000), 3500},
        {earning(4000, -10, 0), 4000},
    };
    for (const auto& [months, average] : cases) {
        const Aguinaldo bonus = aguinaldoOf(months, Date(2000, 1, 1), 2024).value();
        EXPECT_EQ(bonus.amount, average);
        EXPECT_EQ(bonus.average.components.front(), average);
    }
    EXPECT_FALSE(aguinaldoOf(earning(0, 0, 0), Date(2000, 1, 1), 2024));
}

}  // namespace
}  // namespace xud
