#pragma once

#include "platform/tables/scratch.h"
#include "platform/values/message.h"

namespace xud {

/// The scratch rows on which the user ticks divisions: those of PL_DIVI, with two ticks more.
namespace grid_impresion {
inline constexpr WholeField Division{"Division", 1};  ///< 1 when its employees are printed.
inline constexpr WholeField Titulo{"Titulo", 1};      ///< 1 when its legal data head the sheet.
const Layout& layout();
}  // namespace grid_impresion

/// A sheet needs one title division, and something to print.
Refusal checkDivisionChoice(const Rows& choice);

/// Of a choice that has passed its check.
const Row& titleDivisionOf(const Rows& choice);

/// Removes the payroll rows of the divisions that are not ticked. Those of no known division stay.
void keepTickedDivisions(Rows& rows, const Rows& choice);

}  // namespace xud
