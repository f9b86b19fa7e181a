#pragma once

#include <optional>

#include "common/fiscal_year.h"
#include "common/lock_retry.h"

namespace xud {

/// Today when it lies within the fiscal year, else the year's first day. Nothing when the year has
/// no first day, or holds today and is of no known type.
std::optional<Date> workingDate(const FiscalYear& year, Date today);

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

    /// A value of 0 is not recorded, and leaves the one that the day has.
    void record(Date day, Decimal exchangeRate, Ufv ufv, const Waiting& waiting);

private:
    std::optional<Table> rates_;
    std::optional<Table> ufvs_;
};

}  // namespace xud
