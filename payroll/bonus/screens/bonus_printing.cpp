#include "payroll/bonus/screens/bonus_printing.h"

#include "payroll/bonus/bonus_documents.h"
#include "payroll/bonus/tables.h"

namespace xud {

using namespace pl_planag;

const Periods& bonusPeriods() {
    static const Periods periods{
        .listName = "Cmb_Tipo_AG",
        .numberBoxName = "TxtNo_AG",
        .nameBoxName = "TxtNom_AG",
        .entries = bonusTypes(),
        .table = layout(),
        .filterOf = [](int) { return RowFilter(); },
        .noneChosen = {"Seleccione el tipo de aguinaldo ", "Tipo de Aguinaldo", Icon::information},
        .noRows = {"NO FUE PROCESADO EL AGUINALDO ", "Planilla de Aguinaldos"},
    };
    return periods;
}

const SheetDefinition& bonusSheet() {
    using namespace column;
    const std::string earned = "TOTAL GANADO";
    const std::string service = "TIEMPO";
    static const SheetDefinition sheet{"PL_AGH",
                                       {.points = 7.8, .rowHeight = 8},
                                       {
                                           number(),
                                           document(),
                                           name(56),
                                           post(36),
                                           entryDate(),
                                           amount("Septiembre", GANADOSEP, earned),
                                           amount("Octubre", GANADOOCT, earned),
                                           amount("Noviembre", GANADONOV, earned),
                                           amount("Promedio", PROMEDIO, earned),
                                           count("Meses", NO_MESES, service),
                                           count("Días", NO_DIAS, service),
                                           result("Aguinaldo", AGUINALDO),
                                           roomToSign(32),
                                       }};
    return sheet;
}

SlipKind bonusSlips() {
    return {
        .name = "pl_papeletaag",
        .caption = "Planilla de Sueldos                REPORTE DE LA PAPELETA DE AGUINALDO",
        .periods = bonusPeriods(),
        .listLabel = "Tipo Aguinaldo :",
        .payable = AGUINALDO,
        .monthName = [](const PeriodChoice& type) { return nom_mesy(type.paid.value()); },
        .title = [](const PeriodChoice& type) { return TIT_PAPEL_AG(type.shownEntry()); },
        .slipOf = [](const Row& row, const Row&) { return bonusSlipOf(row); },
    };
}

}  // namespace xud
