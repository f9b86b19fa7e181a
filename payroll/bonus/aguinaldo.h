#pragma once

#include <array>
#include <optional>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

// The rules of the year-end bonus.

namespace xud {

/// What an employee earned in a month, or on average. `total` may hold earnings, such as
/// commissions, that are none of the components.
struct BonusEarnings {
    Money total;
    std::array<Money, 10> components{};
};

/// September, October and November; all zeros for a month without a payroll line.
using BonusMonths = std::array<BonusEarnings, 3>;

struct Service {
    int months = 0;  ///< Whole ones.
    int days = 0;    ///< In the month of entry.

    friend bool operator==(const Service&, const Service&) = default;
};

struct Aguinaldo {
    BonusEarnings average;
    Money componentsTotal;  ///< The sum of the averaged components.
    Service service;
    Decimal monthsWorked;  ///< With the days as a fraction of a month of 30.
    Money amount;
    Money twelfths;  ///< `componentsTotal` in proportion to the months worked, for the ministry.
};

/// From the entry to 31 December of `year`. With no date of entry, the whole year.
Service serviceOf(Date entry, int year);

/// What a part of a year earns for each of its whole months, and for each day besides.
Money bonusPerMonth(Money average);
Money bonusPerDay(Money average);

/// Nothing for an employee who earned in none of the three months.
std::optional<Aguinaldo> aguinaldoOf(const BonusMonths& months, Date entry, int year);

/// Three whole months of service, or any for an obrero.
bool qualifies(Service service, bool isObrero);

}  // namespace xud
