#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace xud {

using TagOrders = std::map<std::string, std::vector<std::uint32_t>>;

/// Reads a .CDX file with none of the engine's code, and throws at the first thing wrong with its
/// neighbour links, interior keys, free-byte counts, masks or use of pages. Returns the positions
/// that each tag lists. Keys of eight bytes are taken to be numbers.
TagOrders checkedIndex(const std::string& file);

}  // namespace xud
