#include "tests/support/screens/offscreen_fonts.h"

namespace xud {

// Qt asks the desktop's font configuration.
std::optional<Path> offscreenFontFolder() {
    return std::nullopt;
}

}  // namespace xud
