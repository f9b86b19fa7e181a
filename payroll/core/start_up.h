#pragma once

#include <functional>
#include <variant>

#include "common/lock_retry.h"
#include "payroll/core/context.h"

namespace xud {

/// The memory file of a company-year folder: one "name=value" line for each value, in UTF-8.
inline constexpr auto DIARIO = "DIARIO";

/// Why the start goes no further.
enum class Hindrance {
    noFirstDay,  ///< The fiscal year has no first day.
    /// The company-year record, the users or their rights are left as they are, and nobody can log
    /// in: what was told says what to do.
    leftAsTheyAre,
};

/// Recovers the tables from commits that were cut off, reads the company-year record, writes
/// `DIARIO` and sets the suite's flag in CN_CODIG. Each table that could not be recovered, and is
/// left as it is, is told to `tell` once; the start goes on without it where the login can.
std::variant<Context, Hindrance> startIn(const Folder& yearFolder, const Waiting& waiting,
                                         const std::function<void(const Error&)>& tell = {});

}  // namespace xud
