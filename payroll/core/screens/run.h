#pragma once

#include <functional>

#include "payroll/core/screens/payroll_window.h"

namespace xud {

/// One run of the payroll program in a company-year folder: the start-up, the login and the event
/// loop. Shows its own failures, and returns the exit status for the launcher.
int runPayroll(const Folder& yearFolder, const std::function<void(PayrollWindow&)>& tieScreens);

}  // namespace xud
