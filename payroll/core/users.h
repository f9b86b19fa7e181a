#pragma once

#include <string>

#include "common/lock_retry.h"
#include "platform/values/message.h"

namespace xud {

/// Adds a user with the next number and no rights, unless the name is taken in any letter case.
Refusal addUser(Table& users, const std::string& name, const std::string& password,
                const Waiting& waiting);

}  // namespace xud
