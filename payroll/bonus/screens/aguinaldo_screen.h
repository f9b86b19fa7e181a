#pragma once

#include "payroll/bonus/tables.h"
#include "payroll/core/screens/payroll_window.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/monthly/screens/month_panel.h"
#include "platform/forms/buttons.h"

namespace xud {

/// Shows which months have been processed, and computes the aguinaldo.
class AguinaldoScreen : public MenuScreen {
public:
    explicit AguinaldoScreen(PayrollWindow& payroll);

private:
    void showChosenMonth();

    Table lines_{folder(), pl_emplm::layout()};
    Table result_{folder(), pl_planag::layout(), Access::exclusive};
    const Rows months_ = Table(folder(), pl_ctrlm::layout()).rows();

    Picture picture_{"Image1", "voq_FUENTE.BMP", 32};
    Label LBLTXTMES{"LBLTXTMES", "", TextStyle::title};
    MonthPanel monthPanel_{"Meses", months_};
    Button CMD_Procesar{"CMD_Procesar", "&Procesar", "voq_aceptar_24.bmp", "Procesar"};
    CancelButton CMD_Cancelar{"CMD_Cancelar", "Cancelar"};
};

}  // namespace xud
