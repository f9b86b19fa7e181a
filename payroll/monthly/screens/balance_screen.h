#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/monthly/balance_editor.h"
#include "payroll/monthly/screens/order_button.h"
#include "platform/forms/boxes.h"

namespace xud {

class BalanceScreen : public MenuScreen {
public:
    explicit BalanceScreen(PayrollWindow& payroll);

private:
    void total();
    void search();
    void save();

    BalanceEditor editor_;

    Grid Grid1;
    NumberBox TxtTotal{"TxtTotal", amountFormat};
    GridTotals totalsStrip_{"Totales", Grid1, "TOTALES", {{record::SALDO_ANT, TxtTotal}}};
    TextBox TxtBuscar{"TxtBuscar", 50};
    OrderButton CMDORDER;
    Button CMD_Grabar{"CMD_Grabar", "&Grabar", "voq_disco_24.bmp", "Solo graba sin imprimir"};
    CancelButton CMD_Cancelar{"CMD_Cancelar", "Salir "};
};

}  // namespace xud
