#include <windows.h>

#include <array>

#include "tests/support/screens/offscreen_fonts.h"
#include "tests/support/wine.h"

namespace xud {

// A static Qt finds the offscreen platform's fonts in one folder alone. Under Wine the system's
// fonts are the host's, and the forms find theirs among the Liberation fonts, as on Linux.
std::optional<Path> offscreenFontFolder() {
    if (std::optional<Path> host = pathOfHost("/usr/share/fonts/truetype/liberation")) return host;
    std::array<wchar_t, MAX_PATH> windows{};
    GetWindowsDirectoryW(windows.data(), windows.size());
    return Path(windows.data()) / "Fonts";
}

}  // namespace xud
