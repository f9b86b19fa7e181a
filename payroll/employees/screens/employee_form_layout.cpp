// Where the controls of the employee form stand: three across, so that with the longest entry of
// every list it still fits a screen of 1366 x 768 between a title bar and a task bar.

#include <QLayout>

#include "payroll/employees/screens/employee_form.h"

namespace xud {
namespace {

constexpr int lineHeight = 22;
constexpr int labelWidth = 168;
constexpr int panelWidth = 740;

ui::Item markedNew(const ui::Item& label) {
    return ui::Row{ui::stretch, ui::hint("(NUEVO)"), label};
}

ui::Item withDateHint(DateBox& box) {
    return ui::Row{box, ui::hint("(dd/mm/aaaa)")};
}

/// A label as tall as two options that stand one below the other.
ui::Item onTwoLines(const std::string& text) {
    auto* label = new StyledText(text, TextStyle::plain);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return *label;
}

void alignSecondOptions(int indent, std::initializer_list<OptionGroup*> groups) {
    for (OptionGroup* group : groups) group->option(1).setMinimumWidth(indent);
}

}  // namespace

void EmployeeForm::sizeControls() {
    for (RecordControl* control : all_) {
        if (auto* box = dynamic_cast<LineEdit*>(control)) box->setFixedHeight(lineHeight);
        if (auto* list = dynamic_cast<DropList*>(control)) list->setFixedHeight(lineHeight);
        if (auto* text = dynamic_cast<TextBox*>(control)) text->setColumns(10, true);
    }
    for (DropList* list : {&cmbdivision, &cmb_sucursal, &CMB_TDOC, &CMB_CLaboral, &CMB_MContrato,
                           &Cmb_MotiRetiro, &Cmb_csalud}) {
        list->setColumns(10);
    }
    TxtNumero.setColumns(5, true);
    alignSecondOptions(104, {&OPG_MV, &OPG_TContrato, &OPG_Obrero});
    alignSecondOptions(140, {&OPG_Jubilado, &OPG_AportAFPSN, &OPG_AFP});
    // Closer to each other than to the next question.
    for (OptionGroup* stacked : {&OPG_DiscapaSN, &OPG_TutorDisSN}) stacked->layout()->setSpacing(0);
    contributions_.setMinimumWidth(panelWidth);
}

void EmployeeForm::arrange() {
    const std::vector<int> threeAcross = {labelWidth, 272, 156, 244, 158, 244};
    const ui::Form person(
        {
            {"Codigo:", ui::Row{TxtNumero, "Tipo de Planilla:", CmbTipo_Planilla},
             "Division:", cmbdivision, "Sucursal o ubicación adic.:", cmb_sucursal},
            {"Tipo de Doc. de Identidad:", CMB_TDOC, "Nro. de Doc. de Identidad:", TxtCnTDociden,
             "Ext. del Doc. de identidad:", CMB_EXDOC},
            {"Apellido Paterno:", TxtAP_PATERNO, "Apellido Materno:", TxtAP_MATERNO,
             "Nombres:", TxtNOMBRES},
            {"País de nacionalidad:", ui::Row{TxtPaisNacion, ui::hint("Ej:   BOLIVIA")},
             "Fecha de Nacimiento:", withDateHint(TxtFe_Nac), "Sexo:", OPG_MV},
            {"Nro. de Matricula:", Txtseguro, "Domicilio:", Txtdomicilio},
        },
        threeAcross);
    const ui::Form employment(
        {
            {"Cargo:", Txtcargo, "Clasificación laboral:", CMB_CLaboral},
            {"Fecha de ingreso:", withDateHint(TxtFecha), "Modalidad de contrato:", CMB_MContrato,
             markedNew("Tipo de contrato :"), OPG_TContrato},
            {"Haber básico:", Txtbasico, "Categoria:", Txtcategoria, "Obrero:", OPG_Obrero},
            {"Fecha de retiro:", withDateHint(TxtFe_Retiro), markedNew("Motivo de retiro :"),
             Cmb_MotiRetiro},
        },
        threeAcross);
    const ui::Form socialSecurity(
        {
            {markedNew("Caja de salud :"), Cmb_csalud},
            {markedNew(onTwoLines("Persona con\ndiscapacidad?:")), OPG_DiscapaSN},
            {markedNew(onTwoLines("Tutor de persona\ncon discapacidad?:")), OPG_TutorDisSN},
            {"Jubilado:", OPG_Jubilado},
            {markedNew("Aporta a la AFP? :"), OPG_AportAFPSN},
            {"AFP a la que aporta:", OPG_AFP},
            {"NUA/CUA Asig. por AFP´s:", TxtNUA_CUA},
        },
        {labelWidth, 0});

    setBody(ui::Column{
        ui::Group("Datos del empleado", person),
        ui::Group("Datos laborales", employment),
        ui::Row{ui::Group("Seguridad social", socialSecurity), contributions_},
    });
    setBand(ui::Row{ui::stretch, Cmd_Ok, Cmd_nOk});
}

}  // namespace xud
