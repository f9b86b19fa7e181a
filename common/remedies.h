#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/system/folder.h"

// How the user puts back the tables of a step whose journals cannot tell how to undo it: the
// import replaces those that it lists from a backup, and the others come from where the install
// tree keeps them whole.

namespace xud {

/// The tables that the import of a company-year folder replaces, as its template lists them.
std::span<const char* const> importedTables();

/// The folder in the install root that keeps the company register as it was before its last change.
inline constexpr auto formerRegisterFolder = "ANTERIOR";

/// Tells the tables what to say. Each program calls it before it opens any.
void useRemedies();

/// The words, for the tables of one step in `folder`.
std::string remedyInTree(const Folder& folder, const std::vector<std::string>& tables);

}  // namespace xud
