#pragma once

#include <string>
#include <string_view>

#include "platform/values/decimal.h"

namespace xud {

/// How a number is shown and typed, given as a picture: "999,999.99" takes six whole digits and two
/// decimals, and separates thousands.
struct NumberFormat {
    int digits = 0;
    int decimals = 0;
    bool thousands = false;
    bool blankZero = false;

    constexpr NumberFormat() = default;
    constexpr NumberFormat(const char* picture) {
        bool pointSeen = false;
        for (const char c : std::string_view(picture)) {
            pointSeen = pointSeen || c == '.';
            thousands = thousands || c == ',';
            if (c == '9') ++(pointSeen ? decimals : digits);
        }
    }

    constexpr NumberFormat blankWhenZero() const {
        NumberFormat format = *this;
        format.blankZero = true;
        return format;
    }

    /// The picture limits what can be typed, never what is shown: a wider value keeps every digit.
    std::string operator()(Decimal value) const;
};

/// "1,234.50"
inline constexpr NumberFormat amountFormat = "999,999,999.99";

}  // namespace xud
