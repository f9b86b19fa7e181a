#pragma once

#include "payroll/sheets/screens/sheet_report.h"
#include "payroll/sheets/screens/slip_screen.h"

// The aguinaldo, as the screens and layouts of sheets and slips want it described.

namespace xud {

const Periods& bonusPeriods();
const SheetDefinition& bonusSheet();
SlipKind bonusSlips();

}  // namespace xud
