#pragma once

#include <array>
#include <optional>
#include <string>

namespace xud {

/// The millimetres that each left-margin option adds, which are also its code.
inline constexpr std::array leftMargins = {0, 3, 6, 10, 20, 30, 40, 45};
inline constexpr int bottomMarginCount = 4;

/// The two margin options of a sheet, each counted from 1.
struct MarginVariant {
    int left = 1;
    int bottom = 1;

    int addedLeft() const { return leftMargins.at(left - 1); }
    int addedBottom() const { return 10 * (bottom - 1); }

    /// "PL_IVAH_MI10_MB2"
    std::string layoutName(const std::string& prefix) const;
    /// Nothing for a name that is not one of that prefix's.
    static std::optional<MarginVariant> ofLayout(const std::string& name,
                                                 const std::string& prefix);
};

}  // namespace xud
