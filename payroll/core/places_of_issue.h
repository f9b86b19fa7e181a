#pragma once

#include <string>
#include <string_view>
#include <vector>

// Where an identity document was issued: `LUG_EXP`, of an employee or of the legal representative.
// Entries are numbered from 1, and 0 is none.

namespace xud {

/// The entries of a list: the nine departments, then one that stands for no department.
const std::vector<std::string>& placesOfIssue();
inline constexpr int blankPlaceOfIssue = 10;

/// What an entry stores: the department's code, else a blank.
std::string placeOfIssueCode(int entry);
/// The entry of a department's code; 0 for anything else, a blank included.
int placeOfIssueEntry(std::string_view code);

}  // namespace xud
