#pragma once

#include <optional>
#include <string>

#include "platform/system/file_system.h"

// On Windows, the host's paths where the tests run under Wine; nothing elsewhere.

namespace xud {

std::optional<std::string> hostPathOf(const Path& path);
std::optional<Path> pathOfHost(const std::string& hostPath);

}  // namespace xud
