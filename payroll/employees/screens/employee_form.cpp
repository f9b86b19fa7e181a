#include "payroll/employees/screens/employee_form.h"

#include "platform/forms/messages.h"

namespace xud {
namespace {

Message missing(const std::string& text) {
    return {text, "Ingreso de Datos", Icon::information};
}

Message wrong(const std::string& text) {
    return {text, "Ingreso de Datos", Icon::stop};
}

}  // namespace

EmployeeForm::EmployeeForm(Purpose purpose, const Table& parameters, const Table& divisions,
                           const Table& branches)
    : Screen(purpose.name, purpose.caption, purpose.frame),
      purpose_(std::move(purpose)),
      filled_{FilledRow(purpose_.employee, purpose_.employee), purpose_.period},
      cmbdivision(all_, "cmbdivision", codes::divisions(divisions)),
      cmb_sucursal(all_, "cmb_sucursal", codes::branches(branches)),
      contributions_(all_, parameters.first().value_or(parameters.blankRow())) {
    sizeControls();
    arrange();
    load();
    restrictEditing();

    cmb_sucursal.setToolTip("Sucursal");
    cmb_sucursal.onLeave([this] {
        return passes({{cmb_sucursal.isEmpty(), {"Seleccione la sucursal   ", "Sucursal"}}});
    });
    Cmd_Ok.onClick([this] { accept(); });
    Cmd_nOk.onClick([this] { finish(); });
}

void EmployeeForm::load() {
    for (RecordControl* control : all_) control->load(purpose_.employee);
    // What the boxes hold as they are loaded, which is what the form stores of a field left alone.
    Row shown = purpose_.employee;
    for (const RecordControl* control : all_) control->store(shown);
    filled_ = {FilledRow(purpose_.employee, shown), purpose_.period};
}

void EmployeeForm::restrictEditing() {
    TxtNumero.setEnabled(false);
    CmbTipo_Planilla.setReadOnly();
    Cmd_Ok.setEnabled(purpose_.accept != nullptr);
    if (purpose_.editable == Editable::everything) return;

    enable(false, {CmbTipo_Planilla, cmbdivision, Txtbasico, OPG_Obrero});
    contributions_.disableTicks();
    if (purpose_.editable == Editable::personalData) return;

    for (RecordControl* control : all_) {
        if (control != &contributions_) dynamic_cast<QWidget&>(*control).setEnabled(false);
    }
}

void EmployeeForm::opened() {
    for (const Message& warning : purpose_.warnings) tell(warning);
}

bool EmployeeForm::passesChecks() {
    const Date withdrawal = TxtFe_Retiro.value();
    const bool withdraws = !withdrawal.isEmpty();
    return passes({
        {contributions_.ticksSet() > 1,
         missing("ERROR!!! En el marcado de Fondo de Captalización Individual ")},
        {contributions_.ticksSet() == 0,
         missing("ERROR!!! Debe marcar de Fondo de Captalización Individual ")},
        {TxtNumero.isZero(), missing("ERROR!!! en la generación del código ")},
        {CmbTipo_Planilla.isEmpty(), missing("Seleccione Tipo de Planilla "), &CmbTipo_Planilla},
        {cmbdivision.isEmpty(), missing("Seleccione la división "), &cmbdivision},
        {cmbdivision.code() > highestEmployeeDivision,
         wrong("ERROR!!! Una división con código mayor a 99 no admite empleados "), &cmbdivision},
        {CMB_TDOC.isEmpty(), missing("Seleccione el Tipo de Documento "), &CMB_TDOC},
        {TxtCnTDociden.isBlank(), missing("Ingrese el Número de Documento"), &TxtCnTDociden},
        {CMB_EXDOC.isEmpty(), missing("Seleccione el Lugar de Extensión del Tipo de Documento"),
         &CMB_EXDOC},
        {TxtAP_PATERNO.isBlank() && TxtAP_MATERNO.isBlank(),
         missing("Ingrese el Apellido Paterno o Apellido Materno"), &TxtAP_PATERNO},
        {TxtNOMBRES.isBlank(), missing("Ingrese el Nombre "), &TxtNOMBRES},
        {TxtPaisNacion.isBlank(), missing("Ingrese Nacionalidad "), &TxtPaisNacion},
        {TxtFe_Nac.isEmpty(), missing("Ingrese la fecha de Nacimiento "), &TxtFe_Nac},
        {CMB_CLaboral.isEmpty(), missing("Seleccione la Clasificacion Laboral "), &CMB_CLaboral},
        {withdraws && Cmb_MotiRetiro.isEmpty(), missing("Seleccione el motivo de retiro "),
         &Cmb_MotiRetiro},
        {withdraws && withdrawal.month() != purpose_.period.month, wrong(purpose_.otherMonth),
         &TxtFe_Retiro},
        {withdraws && withdrawal.year() != purpose_.period.year, wrong(purpose_.otherYear),
         &TxtFe_Retiro},
        {Cmb_csalud.isEmpty(), missing("Seleccione Caja de Salud "), &Cmb_csalud},
        {Txtcargo.isBlank(), missing("Ingrese Cargo del Empleado  "), &Txtcargo},
        {TxtFecha.isEmpty(), missing("Ingrese la fecha de ingreso "), &TxtFecha},
        {CMB_MContrato.isEmpty(), missing("Seleccione Modalidad de contrato "), &CMB_MContrato},
        {Txtbasico.isZero(), missing("Ingrese el sueldo básico "), &Txtbasico},
        {Txtcategoria.isZero(), missing("Ingrese la categoría  "), &Txtcategoria},
    });
}

void EmployeeForm::accept() {
    Row typed = purpose_.employee;
    if (purpose_.editable != Editable::nothing) {
        if (!passesChecks()) return;
        for (const RecordControl* control : all_) control->store(typed);
    }
    const Answer answer = purpose_.accept(typed, filled_);
    switch (answer.kind) {
        case Answer::Kind::done:
            accepted_ = true;
            return finish(answer.message);
        case Answer::Kind::refused:
            return;
        case Answer::Kind::storedMeanwhile:
            purpose_.fillAnew(purpose_);
            setCaption(purpose_.caption);
            load();
            Cmd_Ok.setEnabled(purpose_.accept != nullptr);
            return tell(answer.message);
    }
}

EmployeeForm::Answer reportWrite(const Refusal& refusal, const Message& success) {
    using Kind = EmployeeForm::Answer::Kind;
    if (refused(refusal)) return {Kind::refused};
    return {Kind::done, success};
}

EmployeeForm::Answer reportWrite(const SaveRefusal& refusal, const Message& success) {
    using Kind = EmployeeForm::Answer::Kind;
    if (!refusal) return {Kind::done, success};
    if (refusal->fillAnew) return {Kind::storedMeanwhile, refusal->message};
    tell(refusal->message);
    return {Kind::refused};
}

}  // namespace xud
