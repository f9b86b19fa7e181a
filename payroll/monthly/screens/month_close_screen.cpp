#include "payroll/monthly/screens/month_close_screen.h"

#include <algorithm>

#include "common/screens/settings.h"
#include "payroll/core/month_status.h"
#include "payroll/monthly/month_close.h"
#include "platform/forms/messages.h"

namespace xud {
namespace {

using namespace pl_ctrlm;

std::optional<Row> openMonthAmong(const Rows& months) {
    const auto open = std::ranges::find_if(months, withStatus(status::open));
    return open != months.end() ? std::optional(*open) : std::nullopt;
}

}  // namespace

MonthCloseScreen::MonthCloseScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "pl_cierre",
                 "    Planilla de Sueldos                               CIERRE MENSUAL",
                 frames::heavy),
      months_(tables_.months.rows()),
      month_(openMonthAmong(months_)) {
    setBody(ui::Column{
        ui::Row{picture_, Label2},
        ui::Group("", ui::Form{{"UFV (Fin mes anterior)", TxtUFV_INI, "UFV (Final mes actual)",
                                TxtUFV_FIN}}),
        ui::Group("", monthPanel_),
        LBLTXTMES,
    });
    setBand(ui::Row{ui::stretch, Cmd_Ok, Cmd_nOk});
    TxtUFV_INI.setDisplayOnly();
    TxtUFV_FIN.setDisplayOnly();
    monthPanel_.setEnabled(false);

    Cmd_Ok.onClick([this] { accept(); });
    Cmd_nOk.onClick([this] { finish(); });

    if (!month_) return;
    Label2.setValue("MES A CERRAR  " + monthName());
    LBLTXTMES.setValue("Mes Seleccionado para el Cierre ----->" + monthName());
    TxtUFV_INI.setValue((*month_)[UFV_INI]);
    TxtUFV_FIN.setValue((*month_)[UFV_FIN]);
    monthPanel_.setValue((*month_)[NO_MES]);
}

void MonthCloseScreen::opened() {
    if (month_) return;
    tell(
        {"Advertencia!  No existe Mes Abierto para el Cierre del mes ", "Mes de Proceso Abierto "});
}

void MonthCloseScreen::accept() {
    if (!ask({"Desea Cerrar Realmente el mes  ?", "Cierre Mensual", Icon::question})) return;
    if (refused(closeMonth(tables_, month_ ? (*month_)[NO_MES] : 0, waitForOtherUser))) return;
    finish({"Se realizó el Proceso de Cierre de la Planilla de  " + monthName(),
            "Planilla de Sueldos"});
}

std::string MonthCloseScreen::monthName() const {
    return upper(trimmed(month_.value()[NOM_MES]));
}

}  // namespace xud
