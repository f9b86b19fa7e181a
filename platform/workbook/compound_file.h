#pragma once

#include <string>
#include <string_view>

namespace xud {

/// The bytes of a compound file, the container of an .XLS file, with one stream. The name is ASCII.
std::string compoundFileOf(std::string_view streamName, std::string stream);

}  // namespace xud
