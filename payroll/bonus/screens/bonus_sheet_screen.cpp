#include "payroll/bonus/screens/bonus_sheet_screen.h"

#include "payroll/bonus/bonus_documents.h"
#include "payroll/bonus/ministry_aguinaldo.h"
#include "payroll/bonus/screens/bonus_printing.h"
#include "payroll/bonus/screens/spreadsheet_export.h"
#include "payroll/employees/payroll_record.h"
#include "platform/system/clock.h"

namespace xud {
namespace {

const Message notComputed{"EL AGUINALDO NO FUE PROCESADO   ", "Planilla de Aguinaldo",
                          Icon::information};

}  // namespace

BonusSheetScreen::BonusSheetScreen(PayrollWindow& payroll, std::shared_ptr<report::Printer> printer)
    : SheetScreen(payroll,
                  {
                      .name = "pl_planillaag",
                      .caption = "Reporte del  aguinaldo",
                      .frame = frames::standard,
                      .periods = bonusPeriods(),
                      .recordAccess = Access::shared,
                      .tableAccess = Access::exclusive,
                      .printCaption = "&Imprimir Aguinaldo",
                      .nothingToPrint = {bonusPeriods().noneChosen.text, "Aguinaldo"},
                  },
                  std::move(printer)) {
    setBody(ui::Column{
        ui::Group("", ui::Row{"Tipo Aguinaldo :", period_.list, ui::stretch, period_.boxes()}),
        orientationGroup(),
        marginGroups(),
        divisionsGroup(ui::hint("Marque las Divisiones a Imprimir                             "
                                "Marque el Titulo que Llevara el reporte")),
    });
    setBand(ui::Row{ui::stretch, Cmd_Imprimir, Cmd_Exportar, Cmd_Impresora, Cmd_Salir});

    Cmd_Exportar.onClick([this] {
        const Rows rows = ministryAguinaldoRows(table_.rows());
        if (passes({{rows.empty(), notComputed}}))
            exportToSpreadsheet(ministryAguinaldoLayout(), rows);
    });
    // The export needs no type, so the list must not ask for one on the way.
    Cmd_Exportar.skipLeaveChecks();
}

void BonusSheetScreen::loaded() {
    period_.paid.setValue(today());
}

bool BonusSheetScreen::mayPrint() {
    const FiscalYear year = fiscalYearOf(company_);
    DateBox& box = period_.paid;
    const Date Fe_PagoE = box.value();
    const std::int64_t GestionE = rows_.empty() ? 0 : rows_.front()[record::ANIO];
    return passes({
        {!year.contains(Fe_PagoE),
         {year.outsideText(), "Fecha de Impresion del Aguinaldo", Icon::stop}},
        {Fe_PagoE.month() != 12,
         {"El mes de pago del aguinaldo, no corresponde a DICIEMBRE ", "Mes", Icon::stop},
         &box},
        {rows_.empty(), notComputed, &box},
        {Fe_PagoE.year() != GestionE,
         {"El Aguinaldo no Corresponde a la gestion " + std::to_string(GestionE), "Gestion",
          Icon::stop},
         &box},
    });
}

void BonusSheetScreen::print(SheetContent content, const std::string&) {
    content.title = TITULO_AGUINALDO_1_Y_2(period_.shownEntry(), period_.year.whole());
    previewThenPrint(bonusSheet().prefix, {&bonusSheet(), 1}, std::move(content));
    storePaymentDate(table_, period_.paid.value());
}

}  // namespace xud
