#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/sheets/screens/period_choice.h"
#include "payroll/sheets/screens/sheet_report.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/reports/printer.h"

namespace xud {

/// What the screens that print sheets have in common: a period, the divisions, the margins, and the
/// steps of a print.
class SheetScreen : public MenuScreen {
protected:
    struct Kind {
        std::string name;
        std::string caption;
        const Frame& frame;
        const Periods& periods;
        Access recordAccess;  ///< To the company-year record, for the moment of reading it.
        Access tableAccess;   ///< To the periods' table, for as long as the screen is open.
        std::string printCaption;
        Message nothingToPrint;  ///< When no period is chosen.
    };

    SheetScreen(PayrollWindow& payroll, const Kind& kind, std::shared_ptr<report::Printer> printer);

    /// The parts of the body, each to be placed once.
    ui::Item orientationGroup();
    ui::Item marginGroups();
    ui::Item divisionsGroup(const ui::Item& instruction);

    /// The rows of a period have been loaded and are shown.
    virtual void loaded() {}
    /// The screen's own checks, which come before those of the division choice.
    virtual bool mayPrint() { return true; }
    /// `content` has its heading and the rows of the ticked divisions, and still needs its title.
    /// The period is no longer chosen: `chosen` was its name, in capitals.
    virtual void print(SheetContent content, const std::string& chosen) = 0;

    /// Numbers the rows, and runs the layout of that prefix and of the chosen margins.
    void previewThenPrint(const std::string& prefix, std::span<const SheetDefinition> definitions,
                          SheetContent content);

    const Row company_;
    Table table_;
    Rows rows_;  ///< The working copy, in print order.

    PeriodChoice period_;
    Grid Grid1;
    Button Cmd_Imprimir;
    Button Cmd_Impresora{"Cmd_Impresora", "Seleccione Im&presora", "voq_MANTE.BMP",
                         "Configura Impresora"};
    ExitButton Cmd_Salir{"Cmd_Salir"};

private:
    void checkAndPrint(const Message& nothingToPrint);

    std::shared_ptr<report::Printer> printer_;

    OptionGroup OPG_Orientacion;
    OptionGroup OPG_MargenIzq;
    OptionGroup OPG_MargenInf;
};

}  // namespace xud
