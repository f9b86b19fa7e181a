#pragma once

#include <string>

#include "platform/values/decimal.h"

namespace xud {

/// "Un Mil Doscientos Treinta y Cuatro  56/100". An amount below 1, a negative one too, gives only
/// its cents: "0. 75/100 ". One above 999,999,999.99 throws `Error`.
std::string letrasX(Money amount);

}  // namespace xud
