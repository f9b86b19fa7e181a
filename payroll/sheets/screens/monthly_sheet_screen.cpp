#include "payroll/sheets/screens/monthly_sheet_screen.h"

#include "payroll/sheets/division_choice.h"
#include "payroll/sheets/screens/monthly_sheets.h"
#include "payroll/sheets/sheet_rows.h"

namespace xud {
namespace {

struct SheetType {
    const char* caption = nullptr;
    const char* prefix = nullptr;
    const char* title = nullptr;
    const PensionFund* fund = nullptr;  ///< Its name ends the title.
};

constexpr std::array<SheetType, 4> sheetTypes = {{
    {"Impresión de la Planilla de Sueldos ", PL_PLANH, "PLANILLA DE SUELDOS Y SALARIOS"},
    {"Impresión de la Planilla IVA", PL_IVAH, "PLANILLA TRIBUTARIA RC-IVA"},
    {"Impresión de la Planilla AFP PREVISION", PL_AFPH, "PLANILLA DE APORTES AFP ", &prevision},
    {"Impresión de la Planilla AFP FUTURO DE BOLIVIA", PL_AFPH, "PLANILLA DE APORTES AFP ",
     &futuro},
}};

Entries sheetTypeCaptions() {
    Entries captions;
    for (const SheetType& type : sheetTypes) captions.emplace_back(type.caption);
    return captions;
}

}  // namespace

MonthlySheetScreen::MonthlySheetScreen(PayrollWindow& payroll,
                                       std::shared_ptr<report::Printer> printer)
    : SheetScreen(payroll,
                  {
                      .name = "pl_planilla",
                      .caption = "Reporte Mensual de la Planilla de Sueldos",
                      .frame = frames::thick,
                      .periods = months(),
                      .recordAccess = Access::exclusive,
                      .tableAccess = Access::shared,
                      .printCaption = "&Imprimir Planilla",
                      .nothingToPrint = {months().noneChosen.text, "Mes"},
                  },
                  std::move(printer)),
      OPG_Planilla("OPG_Planilla", sheetTypeCaptions()) {
    setCaption(windowTitle().toStdString() + "        PERIODO  :" + fiscalYearOf(company_).span());
    period_.paid.setDisplayOnly();
    setBody(ui::Column{
        ui::Group("", ui::Row{"Seleccione mes  para impresión:", period_.list, ui::stretch,
                              "Mes Reporte:", period_.boxes("Fecha Pago:")}),
        ui::Row{ui::Group("Tipo de Planilla", OPG_Planilla), orientationGroup()},
        marginGroups(),
        divisionsGroup(ui::Row{ui::hint("Marque las Divisiones a Imprimir   ("), Chk_Todo,
                               ui::hint(")      Marque el Titulo que Llevara el reporte")}),
    });
    setBand(ui::Row{ui::stretch, Cmd_Imprimir, Cmd_Impresora, Cmd_Salir});

    Chk_Todo.onChange([this] { tickAll(); });
}

void MonthlySheetScreen::tickAll() {
    Grid1.changeRows([this](Rows& choice) {
        for (Row& row : choice) row.set(grid_impresion::Division, Chk_Todo.value() ? 1 : 0);
    });
}

void MonthlySheetScreen::print(SheetContent content, const std::string& nom_mese) {
    const SheetType& type = sheetTypes.at(OPG_Planilla.value() - 1);
    content.title = type.title;
    content.period = "CORRESPONDIENTE AL MES DE " + nom_mese;
    if (!period_.year.isZero()) content.period += " DE " + period_.year.value().toString();
    if (type.fund != nullptr) {
        keepFund(content.rows, *type.fund);
        content.title += type.fund->Nom_afpX;
    }
    previewThenPrint(type.prefix, monthlySheets(), std::move(content));
}

}  // namespace xud
