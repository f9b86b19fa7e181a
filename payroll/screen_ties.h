#pragma once

#include "payroll/core/screens/payroll_window.h"

namespace xud {

/// The one place that knows every screen, and ties it to the name that its bar or pad opens.
void tieScreens(PayrollWindow& window);

}  // namespace xud
