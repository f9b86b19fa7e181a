#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/monthly/cycle_tables.h"
#include "payroll/monthly/screens/month_panel.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"

namespace xud {

class MonthCloseScreen : public MenuScreen {
public:
    explicit MonthCloseScreen(PayrollWindow& payroll);

private:
    void opened() override;
    void accept();
    std::string monthName() const;

    CycleTables tables_{folder()};
    const Rows months_;
    const std::optional<Row>
        month_;  ///< The one that the screen names, and the only one it closes.
    const NumberFormat ufvFormat_ = month_ ? "9.999999" : "999999.99";

    Picture picture_{"Image1", "Voq_fin_mes.BMP", 32};
    Label Label2{"Label2", "MES A CERRAR", TextStyle::title};
    NumberBox TxtUFV_INI{"TxtUFV_INI", ufvFormat_};
    NumberBox TxtUFV_FIN{"TxtUFV_FIN", ufvFormat_};
    MonthPanel monthPanel_{"Meses", months_};
    Label LBLTXTMES{"LBLTXTMES", "Mes Seleccionado", TextStyle::heading};
    AcceptButton Cmd_Ok{"Cmd_Ok", "Aceptar"};
    CancelButton Cmd_nOk{"Cmd_nOk", "Cancelar"};
};

}  // namespace xud
