#pragma once

#include <optional>
#include <string>

#include "common/lock_retry.h"
#include "platform/tables/filled_row.h"
#include "platform/values/message.h"

namespace xud {

// Two users come with every company, so that somebody can always get in and give rights.
bool hasFixedRights(const Row& user);
bool isPermanent(const Row& user);

// A typed name is found in any letter case, and without its surrounding blanks.
bool isRegistered(const Table& users, const std::string& name);
/// The user who has that name and that password.
std::optional<Row> authenticate(const Table& users, const std::string& name,
                                const std::string& password);
/// Adds a user with the next number and no rights, unless the name is taken.
Refusal addUser(Table& users, const std::string& name, const std::string& password,
                const Waiting& waiting);

/// The rows of CN_OPCIO, with `UNO_CERO` 1 where the user's rights allow the row and else 0.
Rows rightsOf(const Row& user, const Table& options);
/// What a screen filled with the rows of `rightsOf` is to know of them: option by option, the tick
/// as stored and as shown.
std::vector<FilledRow> filledRights(const Rows& rights);

// These act on every row that has exactly the name of `user`.

/// One digit for each row of `rights`, from a screen filled as `filled`: of each option it stores
/// the tick that the screen changed, and keeps the one that another user stored meanwhile. A tick
/// has two values, so two users who changed one have changed it alike.
void saveRights(Table& users, const Row& user, const Rows& rights,
                const std::vector<FilledRow>& filled, const Waiting& waiting);
void deleteUser(Table& users, const Row& user, const Waiting& waiting);

}  // namespace xud
