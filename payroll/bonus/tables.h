#pragma once

#include "platform/tables/layout.h"

namespace xud {

/// The result of the last aguinaldo computation: the payroll record, then these fields.
namespace pl_planag {
inline constexpr MoneyField GANADOSEP{"GANADOSEP"};
inline constexpr MoneyField GANADOOCT{"GANADOOCT"};
inline constexpr MoneyField GANADONOV{"GANADONOV"};
inline constexpr MoneyField PROMEDIO{"PROMEDIO"};     ///< The average of the monthly totals.
inline constexpr WholeField NO_MESES{"NO_MESES", 2};  ///< Whole months of service.
inline constexpr WholeField NO_DIAS{"NO_DIAS", 2};    ///< Days of service in the month of entry.
inline constexpr MoneyField AGUINALDO{"AGUINALDO"};
inline constexpr MoneyField IMP_X_XD_N{"IMP_X_XD_N"};  ///< Average overtime and night pay.
inline constexpr MoneyField IMP_SD_DT{"IMP_SD_DT"};    ///< Average Sunday pay.
inline constexpr DecimalField NO_MES_TRA{"NO_MES_TRA", 5,
                                         2};  ///< Months worked, with their fraction.
inline constexpr MoneyField DUODECIMAS{"DUODECIMAS"};
const Layout& layout();
}  // namespace pl_planag

/// The table of the profit bonus, which nothing fills.
namespace pl_planprim {
const Layout& layout();
}  // namespace pl_planprim

}  // namespace xud
