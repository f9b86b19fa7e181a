#pragma once

#include <map>

#include "platform/tables/table.h"

// The table on which most tests of the engine work.

namespace xud {

inline constexpr WholeField NUMERO{"NUMERO", 10};
inline constexpr TextField NOMBRE{"NOMBRE", 20};
inline constexpr MoneyField BASICO{"BASICO"};
inline constexpr MemoField NOTA{"NOTA"};

inline const Layout people("PEOPLE", {NUMERO, NOMBRE, BASICO, NOTA},
                           {{"numero", "NUMERO"}, {"nombre", "NOMBRE"}});

/// Tables of people under other names, for steps of several tables, which AMIGOS leads.
inline const Layout amigos("AMIGOS", people.fields(), people.tags());
inline const Layout vecinos("VECINOS", people.fields(), people.tags());
inline const std::vector<const Layout*> stepOfThree{&amigos, &people, &vecinos};

Row person(std::int64_t numero, const std::string& nombre);
/// People numbered from `first`, whose names are in another order.
Rows crowd(int first, int count);

std::vector<std::string> namesOf(const Rows& rows);
/// All that can be read of a table of people: its rows and memos, and the order of each tag.
std::string contentOf(const Table& table);

/// Locks the table, writes and commits.
void commit(Table& table, const std::function<void(Table&)>& writes);

/// The bytes of each file of a folder, by name.
using Files = std::map<std::string, std::string>;
Files filesIn(const Folder& folder);
/// Leaves these files in the folder, and no others.
void putFiles(const Folder& folder, const Files& files);

/// The same folder without the flushes, for tests that commit hundreds of times.
Folder unflushed(const Folder& folder);

}  // namespace xud
