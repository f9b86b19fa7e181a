#pragma once

#include <string>
#include <variant>

#include "platform/values/date.h"
#include "platform/values/decimal.h"

namespace xud {

/// The content of a field or a cell whose kind is known only at run time.
using Value = std::variant<std::string, Decimal, Date, bool>;

}  // namespace xud
