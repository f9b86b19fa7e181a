#pragma once

#include <optional>

#include "platform/tables/table.h"

namespace xud {

/// `PROCESADO`, in the rows of PL_CTRLM and of PL_EMPLM.
namespace status {
inline constexpr auto unprocessed = "N";
inline constexpr auto open = "P";  ///< At most one month.
inline constexpr auto closed = "S";
}  // namespace status

/// The status of a row of either table, trimmed and in capitals.
std::string statusOf(const Row& row);
RowFilter withStatus(const char* wanted);

/// The row of PL_CTRLM of the open month.
std::optional<Row> openMonthOf(const Table& pl_ctrlm);

}  // namespace xud
