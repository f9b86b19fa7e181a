#pragma once

#include <cstdint>

#include "tests/support/company/test_company.h"

namespace xud {

/// A firm of that many employees in twelve divisions, whose months from January to November have
/// been computed and closed; December is open.
struct MonthlyFirm : TestCompany {
    static constexpr int december = 12;

    explicit MonthlyFirm(std::int64_t size);

    /// Computes December as its screen does, with a form 110 for everyone.
    void computeDecember() const;

    /// Reads both tables once, and writes and flushes the rows that change in each.
    void floor() const;
};

}  // namespace xud
