#pragma once

#include <optional>

#include "common/fiscal_year.h"
#include "common/lock_retry.h"
#include "platform/tables/filled_row.h"

namespace xud {

/// Today when it lies within the fiscal year, else the year's first day. Nothing when the year has
/// no first day, or holds today and is of no known type.
std::optional<Date> workingDate(const FiscalYear& year, Date today);

/// The two values of a day.
struct DayValues {
    Decimal exchangeRate;
    Ufv ufv;
};

/// What a screen that shows the values of a day was filled with: each as the day's row held it, and
/// as the screen showed it, which may be the rate of an earlier day.
struct FilledDay {
    Date day;
    FilledRow rate;
    FilledRow ufv;
};

/// The exchange rates and the UFVs of a company-year folder, one row to a day. A table whose last
/// step was left as it is knows no value and keeps none: the start has told of it, and the import,
/// which puts it back, is not to be kept out of reach by the login.
class DailyValues {
public:
    explicit DailyValues(const Folder& yearFolder);

    /// The latest rate above zero up to that day; 0 when there is none.
    Decimal exchangeRate(Date day) const;
    /// The UFV of that very day; 0 when there is none.
    Ufv ufv(Date day) const;

    /// For a screen that has just shown these values for the day.
    FilledDay filled(Date day, const DayValues& shown) const;
    /// Records the values of the day of `filled`. A value of 0 is not recorded, and leaves the one
    /// that the day has; so does one that the screen left as shown, where another user has recorded
    /// the day's since. Where both have changed one, each their own way, nothing is recorded, and
    /// `typed` becomes what the screen is to show once it is filled anew: that value as stored,
    /// and the other as it would have been recorded.
    SaveRefusal record(DayValues& typed, const FilledDay& filled, const Waiting& waiting);

private:
    std::optional<Table> rates_;
    std::optional<Table> ufvs_;
};

}  // namespace xud
