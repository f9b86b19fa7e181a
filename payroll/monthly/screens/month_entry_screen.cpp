#include "payroll/monthly/screens/month_entry_screen.h"

#include "common/screens/settings.h"
#include "payroll/monthly/screens/missing_employee.h"
#include "platform/forms/messages.h"

namespace xud {
namespace {

using namespace record;

std::vector<GridColumn> columns() {
    const auto blank = [](NumberFormat format) { return format.blankWhenZero(); };
    constexpr auto typed = GridColumn::Kind::typed;
    return {
        {"Codigo", NUMERO, 5, "99999"},
        {"Apellidos y Nombres", NOMBRE, 24},
        {"Días pagados (mes)", DIAS_X_MES, 2, blank("99")},
        {"Horas pagadas (día)", HRS_X_DIA, 3, blank("999")},
        {"Haber básico", BASICO, 12, blank("999,999.99")},
        {"Horas Extras", NO_HRS_X, 3, blank("999"), typed},
        {"Importe Horas Extras", IMP_HRS_X, 11, blank("999,999.99")},
        {"Comisiones", BONO_OTRO, 11, blank("999999.99"), typed},
        {"Total Nº domingo", NO_TDOMING, 1, blank("9")},
        {"Nº de domingo", NO_DOMING, 1, blank("9"), typed},
        {"Otros bonos o pagos", BONO_OTROS, 11, blank("999999.99"), typed},
        {"Form. 110", FORMULARIO, 11, blank("999999.99"), typed},
        {"Multas", OTROD, 11, blank("999999.99"), typed},
        {"Otros Descuentos", OTROSD, 11, blank("999999.99"), typed},
    };
}

std::vector<OrderButton::Order> orders() {
    // clang-format off
    return {
        {"Division", [](Rows& rows) { sortBy(rows, {NO_ORDEN, CATEGORIA, NRO}); }},
        {"Nombre", [](Rows& rows) { sortBy(rows, {NOMBRE, NRO}); }},
        {"Codigo", [](Rows& rows) { sortBy(rows, {NUMERO}); }},
    };
    // clang-format on
}

}  // namespace

MonthEntryScreen::MonthEntryScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "pl_pplanilla",
                 "  Planilla de Sueldos         REGISTRO DE  : Dias trabajados, Horas  Extras, "
                 "Formularios 110,  Anticipos, Otros Dctos. ",
                 frames::heavy),
      Grid1("Grid1", columns()),
      totals_{{BASICO, TxtBasico},         {IMP_HRS_X, TxtImp_hrs_x},   {BONO_OTRO, TxtBono_Otro},
              {BONO_OTROS, TxtBono_Otros}, {FORMULARIO, TxtFormulario}, {OTROD, TxtOtroD},
              {OTROSD, TxtOtrosD}},
      CMDORDER("CMDORDER", Grid1, orders()) {
    setBody(ui::Column{
        ui::Row{
            ui::Group("",
                      ui::Form{
                          {"Periodo Vigente :", ui::Row{TxtNo_Mes, TxtNom_Mes, "/", TxtNo_Anio}},
                          {"Ultimo dia del mes :", TxtFe_FinMes},
                      }),
            ui::Group("",
                      ui::Form{
                          {"UFV  (Final mes anterior) :", TxtUFV_INI},
                          {"UFV (Final  mes actual) :", TxtUFV_FIN},
                      }),
            ui::Group("", ui::Form{{"Fecha de Pago :", TxtFe_Pago}}),
        },
        Grid1,
        totalsStrip_,
    });
    setBand(ui::Row{"Ordenado  por:", CMDORDER, ui::stretch, CMD_Procesar, CMD_Cancelar});
    setSize(1340, 660);
    for (LineEdit* box :
         std::initializer_list<LineEdit*>{&TxtNo_Mes, &TxtNom_Mes, &TxtNo_Anio, &TxtFe_FinMes}) {
        box->setDisplayOnly();
    }
    for (const auto& sum : totals_) static_cast<NumberBox&>(sum.box).setDisplayOnly();

    Grid1.onEdit([this](Row&) { total(); });
    Grid1.onLeaveCell([this](Row& row) {
        const Row before = row;
        settleEntries(row);
        if (row != before) total();
    });
    CMD_Procesar.onClick([this] { process(); });
    CMD_Cancelar.onClick([this] { finish(); });

    if (auto entry = beginEntry(*tables_, context().year, waitForOtherUser)) {
        fill(std::move(*entry));
    } else {
        allowEditing(false);
        enable(false, {TxtFe_Pago, Grid1});
    }
}

void MonthEntryScreen::opened() {
    if (TxtFe_FinMes.isEmpty()) tell(noOpenMonth);
}

void MonthEntryScreen::fill(MonthEntry entry) {
    const MonthHeader& header = entry.header;
    TxtNo_Mes.setValue(header.lastDay.month());
    TxtNom_Mes.setValue(entry.NOM_MES);
    TxtNo_Anio.setValue(header.lastDay.year());
    TxtFe_FinMes.setValue(header.lastDay);
    TxtUFV_INI.setValue(header.UFV_INI);
    TxtUFV_FIN.setValue(header.UFV_FIN);
    TxtFe_Pago.setValue(header.FE_PAGO);
    CMDORDER.fillGrid(std::move(entry.rows));
    filled_ = std::move(entry.filled);
    total();
}

void MonthEntryScreen::total() {
    for (const auto& [field, box] : totals_) {
        static_cast<NumberBox&>(box).setValue(sumOf(Grid1.rows(), field));
    }
}

void MonthEntryScreen::allowEditing(bool allowed) {
    enable(allowed, {TxtUFV_INI, TxtUFV_FIN, CMDORDER, CMD_Procesar});
}

void MonthEntryScreen::process() {
    if (!passesChecks()) return;
    const RunResult result = compute();
    switch (result.kind) {
        case RunResult::Kind::done:
            return conclude(result);
        case RunResult::Kind::monthNotOpen:
            return tell(noOpenMonth);
        case RunResult::Kind::employeeMissing:
            return noticeMissingEmployee(result.missingCode);
        case RunResult::Kind::tooMuchOvertime:
            tell({"Existen Mas de 99 horas extras, Verifique los dias extras  ", "Horas extras",
                  Icon::stop});
            return Grid1.setFocus();
        case RunResult::Kind::enteredElsewhere:
            Grid1.changeRows([&](Rows& rows) {
                showStored(rows, filled_, result.storedMeanwhile, TxtFe_FinMes.value());
            });
            total();
            return tell(
                enteredElsewhere(result.storedMeanwhile, "Procesar Planilla", "Proceso Mensual "));
        case RunResult::Kind::monthStoredElsewhere:
            TxtUFV_INI.setValue(result.storedMonth->UFV_INI);
            TxtUFV_FIN.setValue(result.storedMonth->UFV_FIN);
            TxtFe_Pago.setValue(result.storedMonth->FE_PAGO);
            filled_.refillMonth(result.storedMeanwhile);
            return tell(monthStoredElsewhere(trimmed(TxtNom_Mes.value())));
    }
}

bool MonthEntryScreen::passesChecks() {
    const FiscalYear& year = context().year;
    return passes({
        {!year.contains(TxtFe_FinMes.value()),
         {year.outsideText(), "Fecha (Ultimo dia del mes)", Icon::stop}},
        {TxtUFV_INI.isZero(),
         {" Registre UFV (Final mes anterior) ", "UFV ", Icon::information},
         &TxtUFV_INI},
        {TxtUFV_FIN.isZero(),
         {"Registre UFV (Final  mes actual)", "UFV ", Icon::information},
         &TxtUFV_FIN},
        {TxtFe_Pago.isEmpty(),
         {"Registre la fecha de pago", "Fecha de Pago ", Icon::information},
         &TxtFe_Pago},
        {!year.contains(TxtFe_Pago.value()),
         {year.outsideText(), "Fecha de Pago", Icon::stop},
         &TxtFe_Pago},
    });
}

RunResult MonthEntryScreen::compute() {
    std::optional<Busy> busy;
    const RunProgress progress{
        .begun =
            [&] {
                allowEditing(false);
                busy.emplace("GENERANDO REPORTE\n.....Espere ");
            },
        .reached =
            [&](const Row& employee) { busy->show("Procesando :  " + codeAndName(employee)); },
    };
    const MonthHeader header{{TxtFe_FinMes.value(), TxtUFV_INI.value(), TxtUFV_FIN.value()},
                             TxtFe_Pago.value()};
    try {
        return runMonth(*tables_, header, Grid1.rows(), filled_, waitForOtherUser, progress);
    } catch (...) {
        allowEditing(true);
        CMD_Procesar.setFocus();
        throw;
    }
}

void MonthEntryScreen::conclude(const RunResult& run) {
    finish({"Proceso de la Planilla Concluido", "Planilla de Sueldos"});
    tables_.reset();
    compactLines(folder(), run.deletedLines);
}

}  // namespace xud
