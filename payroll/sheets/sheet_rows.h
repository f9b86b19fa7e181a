#pragma once

#include <string>
#include <utility>
#include <vector>

#include "platform/tables/scratch.h"

// The working copy of a sheet: payroll records, of a month or of the aguinaldo.

namespace xud {

/// By the division print order that the rows were given when they were computed, then by category.
void sortForSheet(Rows& rows);

struct PensionFund {
    const char* Nom_afpX;
    int otherFund;  ///< The `NO_AFP` that its sheet leaves out. Every other code is on it.
};

inline constexpr PensionFund prevision{"PREVISION", 2};
inline constexpr PensionFund futuro{"FUTURO", 1};

/// Leaves the rows of the fund's sheet, with their given names split.
void keepFund(Rows& rows, const PensionFund& fund);

/// Each division's name and rows, in the order in which the divisions first appear. Two that share
/// a print order, whose rows therefore come mixed, are told apart.
std::vector<std::pair<std::string, Rows>> splitByDivision(Rows rows);

}  // namespace xud
