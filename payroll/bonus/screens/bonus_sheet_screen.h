#pragma once

#include "payroll/sheets/screens/sheet_screen.h"

namespace xud {

/// Prints the sheet of the last aguinaldo computation, and stores its payment date. It holds
/// PL_PLANAG exclusively, as `table_`.
class BonusSheetScreen : public SheetScreen {
public:
    BonusSheetScreen(PayrollWindow& payroll, std::shared_ptr<report::Printer> printer);

private:
    void loaded() override;
    bool mayPrint() override;
    void print(SheetContent content, const std::string&) override;

    Button Cmd_Exportar{"Cmd_Exportar", "&Exportar Min.Trabajo", "voq_XLS_16.BMP"};
};

}  // namespace xud
