#pragma once

#include <cstdint>
#include <string>

#include "platform/tables/staged_file.h"

// The .FPT file of a table. A memo is never overwritten: a changed one takes new blocks.

namespace xud::memo_file {

enum class Kind : std::uint8_t { picture = 0, text = 1 };

/// Makes the file one without memos.
void reset(StagedFile& file);
std::string read(StagedFile& file, std::uint32_t block);
/// Returns the number of the memo's first block.
std::uint32_t append(StagedFile& file, Kind kind, std::string_view content);

}  // namespace xud::memo_file
