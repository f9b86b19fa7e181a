#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/sheets/screens/period_choice.h"
#include "payroll/sheets/screens/slip_report.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/reports/printer.h"

namespace xud {

/// What tells the slips of a month from those of the aguinaldo.
struct SlipKind {
    std::string name;
    std::string caption;
    const Periods& periods;
    std::string listLabel;
    std::string boxesLabel;

    DecimalField payable;
    /// From the period as it is shown. An empty name means that it is not ready to be printed.
    std::string (*monthName)(const PeriodChoice& period);
    std::string (*title)(const PeriodChoice& period);
    /// `rates` is the row of PL_CODIG.
    Slip (*slipOf)(const Row& row, const Row& rates);
};

SlipKind monthlySlips();

/// Prints the slip of an employee picked in its list, or those of them all.
class SlipScreen : public MenuScreen {
public:
    SlipScreen(PayrollWindow& payroll, SlipKind kind, std::shared_ptr<report::Printer> printer);

private:
    void loaded();
    bool hasRows(Icon refusalIcon);
    void printPicked();
    void printAll();
    void previewThenPrint(Rows rows);

    const SlipKind kind_;
    std::shared_ptr<report::Printer> printer_;
    Table table_;
    Table rates_;
    Letterhead company_;
    QImage logo_;
    Rows rows_;                      // in `NRO` order, with their carriers filled
    std::int64_t Numero_Papel1 = 0;  // the picked employee

    PeriodChoice period_;
    Grid Grid1;
    Button Cmd_Individual{"Cmd_Individual", "&Individual", "Voq_LISTS.BMP"};
    Button Cmd_Todo{"Cmd_Todo", "&Todo", "voq_impresora.bmp"};
    Button Cmd_Impresora{"Cmd_Impresora", "&Elegir Impresora", "voq_MANTE.BMP",
                         "Configura Impresora"};
    ExitButton Cmd_Salir{"Cmd_Salir", "Salir "};
};

}  // namespace xud
