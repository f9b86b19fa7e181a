#pragma once

#include "payroll/sheets/screens/sheet_report.h"

namespace xud {

inline constexpr auto PL_PLANH = "PL_PLANH";  ///< The salary sheet.
inline constexpr auto PL_IVAH = "PL_IVAH";    ///< The RC-IVA sheet.
inline constexpr auto PL_AFPH = "PL_AFPH";    ///< The sheet of a pension fund.

const std::vector<SheetDefinition>& monthlySheets();

}  // namespace xud
