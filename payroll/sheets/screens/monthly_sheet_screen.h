#pragma once

#include "payroll/sheets/screens/sheet_screen.h"

namespace xud {

/// Prints the salary, RC-IVA and pension-fund sheets of a month.
class MonthlySheetScreen : public SheetScreen {
public:
    MonthlySheetScreen(PayrollWindow& payroll, std::shared_ptr<report::Printer> printer);

private:
    void tickAll();
    void print(SheetContent content, const std::string& nom_mese) override;

    OptionGroup OPG_Planilla;
    CheckBox Chk_Todo{"Chk_Todo", "Marcar Todo"};
};

}  // namespace xud
