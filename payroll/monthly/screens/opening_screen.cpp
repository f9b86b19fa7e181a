#include "payroll/monthly/screens/opening_screen.h"

#include "platform/forms/messages.h"
#include "platform/system/clock.h"

namespace xud {
namespace {

constexpr auto firstTime = "Apertura Inicial (por primera vez)";
constexpr auto fromPreviousYear = "Apertura de la Gestión (solo si existe la Gestión Anterior)";

}  // namespace

OpeningScreen::OpeningScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "pl_inic",
                 "Modulo  Planilla de Sueldos           [Apertura de Planilla de Sueldos]",
                 frames::heavy),
      OpG_tipo_apertura("OpG_tipo_apertura", {firstTime, fromPreviousYear}),
      firstTime_("Inicial", firstTime),
      cmbNom_mes("cmbNom_mes", monthNames(), today().month()),
      fromPreviousYear_("Gestion", fromPreviousYear) {
    firstTime_.hold(ui::Column{
        ui::note("Para inicializar la planilla de sueldos por primera vez, debe seleccionar el mes "
                 "de  inicio de la panilla de sueldos"),
        ui::Form{{"Mes Inicio :", cmbNom_mes}},
        ui::note("No importa el periodo  de apertura ó cierre (comercial, Industrial, Agropecuaria "
                 "ó Minera)"),
    });
    fromPreviousYear_.hold(ui::Form{
        {"Fecha Final (Gest. Ant.) :", txtfecha},
        {"Ubicacion Gestion Anterior :", txtrutae_},
    });
    setBody(ui::Column{
        lblperiodo,
        ui::Group("Importante",
                  ui::warning("Para Inicializar el Sistema de Planilla de Sueldos, debe realizar "
                              "desde el COMPUTADOR PRINCIPAL. Si está trabajando en RED de "
                              "computadoras deben abandonar los demas usuarios")),
        ui::Group("Tipo de Apertura", OpG_tipo_apertura),
        firstTime_,
        fromPreviousYear_,
    });
    setBand(ui::Row{ui::stretch, Cmd_Ok, Cmd_nOk});
    setSize(700);

    txtfecha.setDisplayOnly();
    txtfecha.setValue(opening_.lastDayOfPreviousYear());
    txtrutae_.setDisplayOnly();
    txtrutae_.setValue(opening_.pathOfPreviousYear());
    followKind();

    OpG_tipo_apertura.onChange([this] { followKind(); });
    Cmd_Ok.onClick([this] { accept(); });
    Cmd_nOk.onClick([this] { finish(); });
}

void OpeningScreen::followKind() {
    enable(isFirstTime(), {firstTime_.heading(), cmbNom_mes});
    fromPreviousYear_.heading().setEnabled(!isFirstTime());
}

void OpeningScreen::accept() {
    if (refused(opening_.missingTable())) return;
    if (opening_.hasMonthRows() &&
        !ask({"Existen Datos Procesados, ya fue inicializado, \ndesea inicializar nuevamente? ",
              "Inicialización de la Planilla de Sueldos", Icon::question})) {
        return;
    }
    if (isFirstTime()) {
        opening_.openFirstTime(cmbNom_mes.value());
    } else if (refused(opening_.openFromPreviousYear(cmbNom_mes.value()))) {
        return;
    }
    finish({"PLANILLA DE SUELDOS  INICIALIZADO ", "Inicialización"});
}

}  // namespace xud
