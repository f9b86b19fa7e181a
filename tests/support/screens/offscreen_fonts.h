#pragma once

#include <optional>

#include "platform/system/file_system.h"

namespace xud {

/// The folder of the fonts for Qt's offscreen platform, where it does not use the system's own.
std::optional<Path> offscreenFontFolder();

}  // namespace xud
