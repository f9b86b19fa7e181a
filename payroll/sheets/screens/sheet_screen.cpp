#include "payroll/sheets/screens/sheet_screen.h"

#include "payroll/core/tables.h"
#include "payroll/monthly/month_rows.h"
#include "payroll/sheets/division_choice.h"
#include "payroll/sheets/sheet_rows.h"
#include "platform/forms/messages.h"

namespace xud {
namespace {

constexpr int vertical = 1;
constexpr int horizontal = 2;

const Entries orientations = {
    "Impresión Vertical  (hoja planillera) IMPRESORA ESPSON",
    "Impresión Horizontal (Hoja tamaño oficio )  IMPRESORA HP",
};

Entries marginCaptions(int count, const std::string& first) {
    Entries captions = {first};
    for (int option = 2; option <= count; ++option) {
        captions.push_back("Margen(" + std::to_string(option) + ")");
    }
    return captions;
}

std::vector<GridColumn> divisionColumns() {
    using namespace pl_divi;
    return {
        {"Codigo", No_Divi, 6, "999"},
        {"Nombre Division", Nom_Divi, 50},
        {"Orden Impresion", No_Orden, 10, NumberFormat("99999").blankWhenZero()},
        {"Division a Imprimir", grid_impresion::Division, 12, "9", GridColumn::Kind::tick},
        {"Titulo para Impresion", grid_impresion::Titulo, 12, "9", GridColumn::Kind::tick},
    };
}

}  // namespace

SheetScreen::SheetScreen(PayrollWindow& payroll, const Kind& kind,
                         std::shared_ptr<report::Printer> printer)
    : MenuScreen(payroll, kind.name, kind.caption, kind.frame),
      company_(readCompanyRecord(folder(), kind.recordAccess)),
      table_(folder(), kind.periods.table, kind.tableAccess),
      period_(kind.periods, table_),
      Grid1("Grid1", divisionColumns()),
      Cmd_Imprimir("Cmd_Imprimir", kind.printCaption, "voq_impresora.bmp"),
      printer_(std::move(printer)),
      OPG_Orientacion("OPG_Orientacion", orientations, horizontal),
      OPG_MargenIzq("OPG_MargenIzq", marginCaptions(leftMargins.size(), "Margen (1) "), 1, 4),
      OPG_MargenInf("OPG_MargenInf", marginCaptions(bottomMarginCount, "Margen(1)"), 1, 4) {
    setSize(980);
    Grid1.setVisibleRows(7);
    Grid1.setRows(copyAs(grid_impresion::layout(), Table(folder(), pl_divi::layout()).rows()));
    Grid1.moveToColumn(grid_impresion::Division);

    period_.loadInto(rows_, [this] {
        sortForSheet(rows_);
        period_.show(rows_.front());
        loaded();
    });
    OPG_Orientacion.onChange([this] {
        enable(OPG_Orientacion.value() == horizontal, {OPG_MargenIzq, OPG_MargenInf});
    });
    Cmd_Imprimir.onClick([this, refusal = kind.nothingToPrint] { checkAndPrint(refusal); });
    Cmd_Impresora.onClick([this] { printer_->setUpPage(); });
    Cmd_Salir.onClick([this] { finish(); });
}

ui::Item SheetScreen::orientationGroup() {
    return ui::Group("Opción de Impresión", OPG_Orientacion);
}

ui::Item SheetScreen::marginGroups() {
    return ui::Row{ui::Group("Margen Izquierdo", OPG_MargenIzq),
                   ui::Group("Margen Inferior", OPG_MargenInf)};
}

ui::Item SheetScreen::divisionsGroup(const ui::Item& instruction) {
    return ui::Group("Divisiones o Departamentos",
                     ui::Column{ui::Row{ui::stretch, instruction}, Grid1});
}

void SheetScreen::checkAndPrint(const Message& nothingToPrint) {
    const bool isChosen = passes({
        {period_.list.isEmpty(), nothingToPrint, &period_.list},
        {OPG_Orientacion.value() == vertical,
         {"La opcion de Impresion VERTICAL ya no existe  ", "Impresion Vertical"},
         &OPG_Orientacion.option(horizontal)},
    });
    const Rows& choice = Grid1.rows();
    if (!isChosen || !mayPrint() || refused(checkDivisionChoice(choice))) return;

    SheetContent content{
        .letterhead = letterheadOfDivision(titleDivisionOf(choice)),
        .signature = signatureBlockOf(company_, context().ciudad_, period_.paid.value()),
        .rows = std::exchange(rows_, {}),
    };
    const std::string chosen = period_.chosenName();
    period_.list.setValue(0);
    keepTickedDivisions(content.rows, choice);
    print(std::move(content), chosen);
}

void SheetScreen::previewThenPrint(const std::string& prefix,
                                   std::span<const SheetDefinition> definitions,
                                   SheetContent content) {
    numberRows(content.rows);
    const MarginVariant margins{OPG_MargenIzq.value(), OPG_MargenInf.value()};
    printer_->previewThenPrint(
        SheetReport::named(margins.layoutName(prefix), definitions, std::move(content)));
}

}  // namespace xud
