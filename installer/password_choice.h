#pragma once

#include <string>

#include "installer/installation.h"

namespace xud {

/// The password that whoever runs the installer wants for an account: that of its environment
/// variable, else one typed at the terminal, else a random one, which is printed this once. Throws
/// `Error` when the variable holds one that cannot be used, or when the terminal gives none.
std::string choosePassword(Account account);

}  // namespace xud
