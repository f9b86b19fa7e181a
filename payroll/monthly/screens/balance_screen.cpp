#include "payroll/monthly/screens/balance_screen.h"

#include <algorithm>

#include "common/screens/settings.h"
#include "payroll/monthly/month_rows.h"
#include "payroll/monthly/screens/missing_employee.h"
#include "platform/forms/messages.h"

namespace xud {
namespace {

using namespace record;

std::vector<GridColumn> columns() {
    return {
        {"Codigo", NUMERO, 10, "9999999999"},
        {"Tipo Planilla", NOM_T_PLAN, 12},
        {"Apellidos y Nombres", NOMBRE, 44},
        {"Saldo Anterior", SALDO_ANT, 14, NumberFormat("999,999.99").blankWhenZero(),
         GridColumn::Kind::typed},
    };
}

std::vector<OrderButton::Order> orders() {
    // clang-format off
    return {
        {"Codigo", [](Rows& rows) { sortBy(rows, {NUMERO}); }},
        {"Tipo Planilla", [](Rows& rows) { sortBy(rows, {TIPO_PLAN, NOMBRE, NRO}); }},
        {"Nombre", [](Rows& rows) { sortBy(rows, {NOMBRE, NRO}); }},
    };
    // clang-format on
}

}  // namespace

BalanceScreen::BalanceScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "pl_sal_a",
                 "    Planilla de Sueldos                  REGISTRO DE  : Saldo a favor del "
                 "dependiente (mes anterior)",
                 frames::heavy),
      editor_(folder(), waitForOtherUser),
      Grid1("Grid1", columns()),
      CMDORDER("CMDORDER", Grid1, orders()) {
    setBody(ui::Column{
        ui::Row{ui::title("Nómina de Empleados :"), ui::stretch, "Buscar por Nombre", TxtBuscar},
        Grid1,
        totalsStrip_,
    });
    setBand(ui::Row{"Ordenado por :", CMDORDER, ui::stretch, CMD_Grabar, CMD_Cancelar});
    Grid1.setVisibleRows(18);
    Grid1.setTextColour({0, 0, 128});
    TxtTotal.setDisplayOnly();
    TxtBuscar.setColumns(30);

    Grid1.onEdit([this](Row&) { total(); });
    TxtBuscar.onChange([this] { search(); });
    CMD_Grabar.onClick([this] { save(); });
    CMD_Cancelar.onClick([this] { finish(); });

    CMDORDER.fillGrid(editor_.rows());
    total();
    Grid1.setFocus();
}

void BalanceScreen::total() {
    TxtTotal.setValue(sumOf(Grid1.rows(), SALDO_ANT));
}

void BalanceScreen::search() {
    const std::string wanted = upper(TxtBuscar.trimmedValue());
    const Rows& rows = Grid1.rows();
    const auto found = std::ranges::find_if(
        rows, [&](const Row& row) { return row[NOMBRE].find(wanted) != std::string::npos; });
    Grid1.moveToRow(found - rows.begin());
}

void BalanceScreen::save() {
    const BalanceSave saved = editor_.save(Grid1.rows());
    if (!saved.storedMeanwhile.empty()) {
        Grid1.changeRows([&](Rows& rows) { editor_.showStored(rows, saved.storedMeanwhile); });
        total();
        return tell(
            enteredElsewhere(saved.storedMeanwhile, "Grabar", "Saldo a favor del dependiente"));
    }
    for (const std::int64_t code : saved.added) noticeMissingEmployee(code);
    finish();
}

}  // namespace xud
