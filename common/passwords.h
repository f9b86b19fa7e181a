#pragma once

#include <string>
#include <string_view>

#include "common/install_tree.h"

// Letter case and surrounding blanks never count in a password.

namespace xud {

inline constexpr int longestPassword = 12;

/// The form in which every password is stored: Argon2id with a fresh salt, at most 127 characters.
std::string hashedForm(std::string_view password);
/// The older form of earlier installations, which can be read back and is only ever compared.
std::string scrambledForm(std::string_view password);
/// `stored` may have either form.
bool passwordMatches(std::string_view typed, std::string_view stored);

/// The supervisor passwords of an installation lie in a file of the install root, one hash to a
/// line. Without the file no password is the supervisor's.
bool hasSupervisorPassword(const InstallTree& install);
void setSupervisorPassword(const InstallTree& install, std::string_view password);
bool isSupervisorPassword(const InstallTree& install, std::string_view typed);

}  // namespace xud
