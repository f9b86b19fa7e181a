#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/monthly/month_run.h"
#include "payroll/monthly/screens/order_button.h"
#include "platform/forms/boxes.h"

namespace xud {

class MonthEntryScreen : public MenuScreen {
public:
    explicit MonthEntryScreen(PayrollWindow& payroll);

private:
    void opened() override;
    void fill(MonthEntry entry);
    void total();
    void allowEditing(bool allowed);

    void process();
    bool passesChecks();
    RunResult compute();
    void conclude(const RunResult& run);

    std::optional<EntryTables> tables_{std::in_place, folder()};
    FilledEntries filled_;

    NumberBox TxtNo_Mes{"TxtNo_Mes", "99"};
    TextBox TxtNom_Mes{"TxtNom_Mes", 10};
    NumberBox TxtNo_Anio{"TxtNo_Anio", "9999"};
    DateBox TxtFe_FinMes{"TxtFe_FinMes"};
    NumberBox TxtUFV_INI{"TxtUFV_INI", "9.999999"};
    NumberBox TxtUFV_FIN{"TxtUFV_FIN", "9.999999"};
    DateBox TxtFe_Pago{"TxtFe_Pago"};
    Grid Grid1;
    NumberBox TxtBasico{"TxtBasico", amountFormat};
    NumberBox TxtImp_hrs_x{"TxtImp_hrs_x", amountFormat};
    NumberBox TxtBono_Otro{"TxtBono_Otro", amountFormat};
    NumberBox TxtBono_Otros{"TxtBono_Otros", amountFormat};
    NumberBox TxtFormulario{"TxtFormulario", amountFormat};
    NumberBox TxtOtroD{"TxtOtroD", amountFormat};
    NumberBox TxtOtrosD{"TxtOtrosD", amountFormat};
    const std::vector<GridTotals::Total> totals_;
    GridTotals totalsStrip_{"Totales", Grid1, "TOTALES", totals_};
    OrderButton CMDORDER;
    Button CMD_Procesar{"CMD_Procesar", "&Procesar Planilla", "voq_disco_24.bmp",
                        "Solo graba sin imprimir"};
    CancelButton CMD_Cancelar{"CMD_Cancelar", "Salir "};
};

}  // namespace xud
