#pragma once

#include <optional>

#include "common/fiscal_year.h"
#include "common/lock_retry.h"

namespace xud {

/// Today when it lies within the fiscal year, else the year's first day. Nothing when the year has
/// no first day, or holds today and is of no known type.
std::optional<Date> workingDate(const FiscalYear& year, Date today);

/// The exchange rates and the UFVs of a company-year folder, one row to a day.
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
    Table rates_;
    Table ufvs_;
};

}  // namespace xud
