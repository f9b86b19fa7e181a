#pragma once

#include <array>
#include <cstdint>

#include "payroll/core/tables.h"

namespace xud {

/// The values of `CHK_FPC_2X`. A new employee starts in the first.
inline constexpr std::array contributionCategories = {21, 22, 23, 24};

/// Whether an employee of that category pays a labour rate of PL_CODIG. Any other value of
/// `CHK_FPC_2X`, such as the 0 of an imported row, pays them all.
constexpr bool rateApplies(const Field& rate, std::int64_t category) {
    if (rate.key() == pl_codig::L_Cta_IV.key()) return category != 23 && category != 24;
    if (rate.key() == pl_codig::L_IMxRC.key()) return category != 22 && category != 24;
    return true;
}

}  // namespace xud
