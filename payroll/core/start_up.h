#pragma once

#include <functional>
#include <optional>

#include "common/lock_retry.h"
#include "payroll/core/context.h"

namespace xud {

/// The memory file of a company-year folder: one "name=value" line for each value, in UTF-8.
inline constexpr auto DIARIO = "DIARIO";

/// Recovers the tables from commits that were cut off, reads the company-year record, writes
/// `DIARIO` and sets the suite's flag in CN_CODIG. When the fiscal year has no first day there is
/// no context, and nothing else is written. Each table that could not be recovered, and is left as
/// it is, is told to `tell`.
std::optional<Context> startIn(const Folder& yearFolder, const Waiting& waiting,
                               const std::function<void(const Error&)>& tell = {});

}  // namespace xud
