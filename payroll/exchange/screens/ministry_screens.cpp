#include "payroll/exchange/screens/ministry_screens.h"

#include <algorithm>

#include "payroll/bonus/screens/spreadsheet_export.h"
#include "payroll/employees/employee_register.h"
#include "payroll/employees/screens/closed_month_editor.h"
#include "payroll/exchange/tables.h"
#include "platform/forms/messages.h"
#include "platform/values/text.h"

namespace xud {
namespace {

using namespace record;

bool isAmount(const Field& field) {
    return field.type() == 'N' && field.width() == BASICO.width() && field.decimals() != 0;
}

/// Room for the usual content, and for the heading in about three lines.
int gridWidthOf(const WorkbookColumn& column) {
    const int content = column.field.type() == 'D' ? 10 : std::min(column.field.width(), 24);
    return std::max(content, static_cast<int>(lengthOf(column.heading)) * 2 / 5);
}

Message correctionQuestion(const Row& row, const std::string& monthName) {
    return {
        "DATOS DEL EMPLEADO \n"
        "\nNúmero de documento de identidad :  " +
            trimmed(row[CNTDOCIDEN]) +
            "\nApellido paterno                 :  " + trimmed(row[AP_PATERNO]) +
            "\nApellido materno                 :  " + trimmed(row[AP_MATERNO]) +
            "\nNombre(s)                        :  " + trimmed(row[NOMBRES]) +
            "\n\nDesea modificar  ?",
        "MODIFICAR LOS DATOS DEL EMPLEADO  del MES (Cerrado)" + monthName, Icon::question};
}

}  // namespace

MinistryScreen::MinistryScreen(PayrollWindow& payroll, const std::string& name, const Frame& frame,
                               const MinistryLayout& ministry, const SpecialFormats& formats)
    : MenuScreen(payroll, name,
                 "Reporte Mensual de la Planilla de Sueldos        PERIODO  :" +
                     fiscalYearOf(readCompanyRecord(payroll.context().folder)).span(),
                 frame),
      Grid1("Grid1", gridColumns(ministry.workbook, formats)),
      ministry_(ministry) {
    TxtNo_Mes.setDisplayOnly();
    TxtNom_Mes.setDisplayOnly();
    TxtNo_Anio.setDisplayOnly();
    Grid1.setVisibleRows(18);
    setBody(ui::Column{
        ui::Row{"Seleccione Mes :", CMB_Periodo, ui::stretch, "Periodo  :", TxtNo_Mes, TxtNom_Mes,
                "/", TxtNo_Anio},
        Grid1,
    });
    Grid1.setFocus();

    CMB_Periodo.onChoice([this] {
        chooseMonth();
        return true;
    });
    CmdExportar.onClick([this] {
        if (passes({yearCheck()})) exportToSpreadsheet(ministry_.workbook, Grid1.rows());
    });
    CmdSalir.onClick([this] { finish(); });
}

std::vector<GridColumn> MinistryScreen::gridColumns(const WorkbookLayout& workbook,
                                                    const SpecialFormats& formats) {
    std::vector<GridColumn> columns;
    for (const WorkbookColumn& column : workbook.columns) {
        NumberFormat format =
            isAmount(column.field) ? amountFormat.blankWhenZero() : NumberFormat{};
        for (const auto& [field, special] : formats) {
            if (field.key() == column.field.key()) format = special;
        }
        columns.push_back({column.heading, column.field, gridWidthOf(column), format});
    }
    return columns;
}

void MinistryScreen::chooseMonth() {
    if (CMB_Periodo.isEmpty()) return tell({"Seleccione el mes  ", "Mes", Icon::information});
    if (!load(CMB_Periodo.value())) return;
    const Row& first = Grid1.rows().front();
    TxtNo_Mes.setValue(first[NO_MES]);
    TxtNom_Mes.setValue(upper(CMB_Periodo.entry()));
    TxtNo_Anio.setValue(first[ANIO]);
}

bool MinistryScreen::load(std::int64_t month) {
    Grid1.setRows({});  // a failure must not leave another month to be exported as this one
    Grid1.setRows(loadClosedMonth(ministry_, months_, month, workTable_));
    return passes({
        {Grid1.rows().empty(), {"NO FUE PROCESADO EL MES (con Cierre) ", "Planilla no Procesada"}},
    });
}

Check MinistryScreen::yearCheck() const {
    return {!ministry_.covers(TxtNo_Anio.whole()), spreadsheetRefusal(ministry_.otherYearText)};
}

MinistryBefore2018Screen::MinistryBefore2018Screen(PayrollWindow& payroll)
    : MinistryScreen(payroll, "pl_trixls", frames::list, ministryLayoutBefore2018()) {
    setBand(ui::Row{ui::stretch, CmdExportar, CmdSalir});
}

MinistryFrom2018Screen::MinistryFrom2018Screen(PayrollWindow& payroll)
    : MinistryScreen(payroll, "pl_mesxls", frames::bandless, ministryLayoutFrom2018(),
                     specialFormats()) {
    setBand(ui::Row{
        ui::hint("Seleccione presionando <<DOBLE  CLICK>>  en el  NUMERO DE DOCUMENTO DE IDENTIDAD "
                 "para modificar"),
        ui::stretch, CmdExportar, CmdModificar, CmdSalir});

    Grid1.onPick(CNTDOCIDEN, [this](const Row& line) { picked_ = line[NUMERO]; });
    CmdModificar.onClick([this] { correct(); });
}

MinistryScreen::SpecialFormats MinistryFrom2018Screen::specialFormats() {
    constexpr NumberFormat fractional = NumberFormat("999.99").blankWhenZero();
    SpecialFormats formats = {
        {NO_HRS_X, fractional},
        {NO_HRS_RN, fractional},
        {NO_HRS_XD, fractional},
        {NO_D_TRAB, fractional},
        {NO_DOMING, NumberFormat("9").blankWhenZero()},
    };
    for (const auto& [text, amount] : pl_gen_pxlsm::amountTexts) {
        formats.emplace_back(text, amountFormat);
    }
    return formats;
}

void MinistryFrom2018Screen::correct() {
    const auto month = static_cast<int>(TxtNo_Mes.whole());
    const auto year = static_cast<int>(TxtNo_Anio.whole());
    if (!passes({
            {month <= 0 || year <= 0, spreadsheetRefusal("ERROR!!! Debe seleccionar planilla ")},
            yearCheck(),
        })) {
        return;
    }
    const std::optional<Row> row =
        picked_ ? months_.first(monthRowOf(*picked_, month, year)) : std::nullopt;
    if (!row) {
        return tell(
            {"Marque con DOBLE CLICK en la Columna <<NUMERO DE DOCUMENTO DE IDENTIDAD>> del "
             "Empleado para Modificar Datos",
             "Codigo del Empleado Vacio", Icon::information});
    }
    if (!ask(correctionQuestion(*row, TxtNom_Mes.value()))) {
        return tell(
            {"NO fueron modificado los datos ", "Modificacion de datos", Icon::information});
    }
    editClosedMonth({months_, parameters_, divisions_, branches_}, (*row)[NUMERO], month, year);
    load(month);
}

}  // namespace xud
