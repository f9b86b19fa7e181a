#include "platform/values/number_format.h"

#include <algorithm>

namespace xud {

std::string NumberFormat::operator()(Decimal value) const {
    value = value.rounded(decimals);
    if (blankZero && value.isZero()) return {};
    std::string text = value.toString();
    const std::size_t sign = value < 0 ? 1 : 0;
    for (std::size_t at = std::min(text.find('.'), text.size()); thousands && at > sign + 3;) {
        at -= 3;
        text.insert(at, 1, ',');
    }
    return text;
}

}  // namespace xud
