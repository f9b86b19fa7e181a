#include "payroll/exchange/screens/rc_iva_totals_screen.h"

#include "payroll/exchange/tables.h"

namespace xud {
namespace {

using namespace record;

std::vector<GridColumn> columns() {
    constexpr NumberFormat amount = "9,999,999.99";
    return {
        {"Nombre", pl_total::nombre, 38},
        {"NIT", pl_total::NIT, 15, "999999999999999"},
        {"Periodo Año", ANIO, 4, "9999"},
        {"Periodo Mes", NO_MES, 2, "99"},
        {"C.I.", CI, 12, "999999999999999"},
        {"Total Ganado Mes", GANADO, 14, amount},
        {"Credito Fiscal Presentado en el Mes", FORMULARIO, 14, amount},
        {"Importe Retenido para Formulario 608", IVA, 14, amount},
        {"Saldo Credito Fiscal  Siguiente Mes", SIGUIENTE, 14, amount},
    };
}

}  // namespace

RcIvaTotalsScreen::RcIvaTotalsScreen(Rows selection)
    : Screen("pl_total", "TOTALES", frames::none),
      Grid1("Grid1", columns()),
      totals_("totals", Grid1, "TOTALES",
              {{GANADO, TxtGanado},
               {FORMULARIO, TxtFormulario},
               {IVA, TxtIva},
               {SIGUIENTE, TxtSiguiente}}) {
    const auto showTotal = [&](NumberBox& box, const Field& field) {
        box.setDisplayOnly();
        box.setValue(sumOf(selection, field));
    };
    showTotal(TxtGanado, GANADO);
    showTotal(TxtFormulario, FORMULARIO);
    showTotal(TxtIva, IVA);
    showTotal(TxtSiguiente, SIGUIENTE);
    Grid1.setRows(std::move(selection));
    Grid1.setVisibleRows(16);

    setBody(ui::Column{Grid1, totals_});
    setBand(ui::Row{ui::stretch, CmdSalir});
    CmdSalir.onClick([this] { finish(); });
}

}  // namespace xud
