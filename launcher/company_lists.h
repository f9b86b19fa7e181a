#pragma once

#include <string>

#include "platform/tables/scratch.h"

// What the launcher's screens list, made from rows of the company register.

namespace xud {

/// The title rows in the order of their codes, each with its code in front of its name.
Rows companyList(Rows titleRows);

/// Those of the list whose code and name hold the text, in any letter case.
Rows companiesNamed(Rows list, const std::string& text);
/// Those of the list whose NIT holds the digits.
Rows companiesWithNit(Rows list, const std::string& digits);

/// The `GESTION` of the two fiscal years that a company can add.
inline constexpr auto yearBefore = "ANTE";
inline constexpr auto yearAfter = "SIGU";

/// A company's fiscal years, given from the first, between those two; from the latest down.
Rows yearsToChooseFrom(const Rows& years);

}  // namespace xud
