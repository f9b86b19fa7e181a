#include "payroll/sheets/margin_variant.h"

#include "platform/values/text.h"

namespace xud {

std::string MarginVariant::layoutName(const std::string& prefix) const {
    return prefix + "_MI" + zeroPadded(addedLeft(), 2) + "_MB" + std::to_string(bottom);
}

std::optional<MarginVariant> MarginVariant::ofLayout(const std::string& name,
                                                     const std::string& prefix) {
    for (int left = 1; left <= std::ssize(leftMargins); ++left) {
        for (int bottom = 1; bottom <= bottomMarginCount; ++bottom) {
            const MarginVariant variant{left, bottom};
            if (equalIgnoringCase(variant.layoutName(prefix), name)) return variant;
        }
    }
    return std::nullopt;
}

}  // namespace xud
