#pragma once

#include "platform/tables/layout.h"

// The table that several programs write at once. It begins with one row for each writer, which
// counts that writer's entries, and one more, which counts everybody's. Then come the entries.

namespace xud::ledger {

inline constexpr int writers = 8;

inline constexpr WholeField WRITER{"WRITER", 2};
inline constexpr WholeField SERIAL{"SERIAL", 8};  ///< 0 in the rows that count.
inline constexpr WholeField COUNT{"COUNT", 8};
inline constexpr WholeField VISITS{"VISITS", 8};  ///< Counts the writes under a row lock.
inline constexpr MemoField TEXT{"TEXT"};

inline const Layout layout("LEDGER", {WRITER, SERIAL, COUNT, VISITS, TEXT},
                           {{"entry", "STR(WRITER,2)+STR(SERIAL,8)"}, {"count", "COUNT"}});

inline std::string textOf(std::int64_t writer, std::int64_t serial) {
    return std::string(static_cast<std::size_t>(serial % 50), '.') + std::to_string(writer);
}

/// Two tables that one program writes together: each step adds 1 to the count of every row of both.
inline const Layout left("LEFT", {COUNT, TEXT});
inline const Layout right("RIGHT", {COUNT, TEXT});
inline constexpr int pairedRows = 2000;

}  // namespace xud::ledger
