#include "payroll/sheets/screens/slip_screen.h"

#include <algorithm>

#include "payroll/core/tables.h"
#include "payroll/employees/employee_list.h"
#include "payroll/employees/screens/employee_columns.h"
#include "platform/forms/messages.h"

namespace xud {
namespace {

QImage logoOf(const Folder& folder) {
    const std::optional<Row> row = Table(folder, cn_logo::layout()).first();
    return row ? report::pictureIn((*row)[cn_logo::LOGOX]) : QImage();
}

}  // namespace

SlipKind monthlySlips() {
    return {
        .name = "pl_papeleta",
        .caption =
            "    Planilla de Sueldos                           REPORTE DE LA PAPELETA DE PAGO",
        .periods = months(),
        .listLabel = "Seleccione el mes  para la impresión",
        .boxesLabel = "Periodo Reporte :",
        .payable = record::LIQUIDO,
        .monthName = [](const PeriodChoice& month) { return month.name.value(); },
        .title = [](const PeriodChoice&) { return std::string("PAPELETA DE PAGO"); },
        .slipOf = monthlySlipOf,
    };
}

SlipScreen::SlipScreen(PayrollWindow& payroll, SlipKind kind,
                       std::shared_ptr<report::Printer> printer)
    : MenuScreen(payroll, kind.name, kind.caption, frames::heavy),
      kind_(std::move(kind)),
      printer_(std::move(printer)),
      table_(folder(), kind_.periods.table),
      rates_(folder(), pl_codig::layout()),
      company_(letterheadOfCompany(readCompanyRecord(folder()))),
      logo_(logoOf(folder())),
      period_(kind_.periods, table_),
      Grid1("Grid1", employeeColumns()) {
    period_.paid.setDisplayOnly();
    setSize(1330);
    Grid1.setVisibleRows(16);
    setBody(ui::Column{
        ui::Group("", ui::Row{kind_.listLabel, period_.list, ui::stretch, kind_.boxesLabel,
                              period_.boxes()}),
        Grid1,
        ui::hint(
            "Para imprimir papeleta individual, presione <<Doble Click>> en la COLUMNA CODIGO"),
    });
    setBand(ui::Row{ui::stretch, Cmd_Individual, Cmd_Todo, Cmd_Impresora, Cmd_Salir});
    Grid1.setFocus();

    period_.loadInto(rows_, [this] { loaded(); });
    Grid1.onPick(record::NUMERO, [this](const Row& line) { Numero_Papel1 = line[record::NUMERO]; });
    Cmd_Individual.onClick([this] { printPicked(); });
    Cmd_Todo.onClick([this] { printAll(); });
    Cmd_Impresora.onClick([this] { printer_->setUpPage(); });
    Cmd_Salir.onClick([this] { finish(); });
}

void SlipScreen::loaded() {
    Rows rows = std::exchange(rows_, {});  // nothing can be printed until they are ready
    sortBy(rows, {record::NRO});
    period_.show(rows.front());
    const std::string monthName = kind_.monthName(period_);
    if (monthName.empty()) return tell(kind_.periods.noRows);
    fillCarriers(rows, kind_.payable, monthName);
    Grid1.setRows(listLinesOf(rows));
    rows_ = std::move(rows);
}

bool SlipScreen::hasRows(Icon refusalIcon) {
    Message refusal = months().noRows;
    refusal.icon = refusalIcon;
    return passes({
        {period_.list.isEmpty(), kind_.periods.noneChosen, &period_.list},
        {rows_.empty(), refusal, &period_.list},
    });
}

void SlipScreen::printPicked() {
    if (!hasRows(Icon::information)) return;
    Rows picked;
    std::ranges::copy_if(rows_, std::back_inserter(picked),
                         where(record::NUMERO, std::exchange(Numero_Papel1, 0)));
    if (passes({{picked.empty(),
                 {"Presione <<Doble Click>> en la COLUMNA CODIGO ", "Planilla no Procesada",
                  Icon::information},
                 &Grid1}})) {
        previewThenPrint(std::move(picked));
    } else {
        Grid1.moveToColumn(record::NUMERO);
    }
}

void SlipScreen::printAll() {
    if (!hasRows(Icon::none)) return;
    previewThenPrint(rows_);
    finish();
}

void SlipScreen::previewThenPrint(Rows rows) {
    const Row rates = rates_.first().value_or(rates_.blankRow());
    const auto slipOf = [&](const Row& row) { return kind_.slipOf(row, rates); };
    printer_->previewThenPrint(
        SlipReport({company_, logo_, kind_.title(period_), std::move(rows), slipOf}));
}

}  // namespace xud
