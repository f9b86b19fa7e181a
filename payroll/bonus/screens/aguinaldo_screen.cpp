#include "payroll/bonus/screens/aguinaldo_screen.h"

#include <algorithm>

#include "payroll/bonus/aguinaldo_run.h"
#include "payroll/core/month_status.h"
#include "platform/forms/messages.h"

namespace xud {

using namespace pl_ctrlm;

AguinaldoScreen::AguinaldoScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "pl_pplanillaag",
                 "    Planilla de Sueldos       PROCESO  DE LA PLANILLA DE AGUINALDOS",
                 frames::heavy) {
    setBody(ui::Column{
        ui::Row{picture_, LBLTXTMES},
        ui::Group("Detalle de los meses procesados (Planilla de Sueldos)", monthPanel_),
    });
    setBand(ui::Row{ui::stretch, CMD_Procesar, CMD_Cancelar});

    LBLTXTMES.setValue("PROCESO DE AGUINALDO GESTION ----->" +
                       zeroPadded(context().year.fecha_inie.year(), 4));
    const auto unprocessed = std::ranges::find_if(months_, withStatus(status::unprocessed));
    if (unprocessed != months_.end()) monthPanel_.setValue((*unprocessed)[NO_MES]);
    CMD_Procesar.setFocus();

    monthPanel_.onChange([this] { showChosenMonth(); });
    CMD_Procesar.onClick([this] {
        if (!refused(runAguinaldo(context(), lines_, result_))) finish();
    });
    CMD_Cancelar.onClick([this] { finish(); });
}

void AguinaldoScreen::showChosenMonth() {
    const auto chosen = std::ranges::find_if(months_, where(NO_MES, monthPanel_.value()));
    const std::string name = chosen != months_.end() ? trimmed((*chosen)[NOM_MES]) : "";
    LBLTXTMES.setValue("Mes Seleccionado ----->" + upper(name));
}

}  // namespace xud
