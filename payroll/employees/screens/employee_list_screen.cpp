#include "payroll/employees/screens/employee_list_screen.h"

#include "payroll/employees/employee_list.h"
#include "platform/forms/messages.h"

namespace xud {

using record::NUMERO;

EmployeeListScreen::EmployeeListScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "pl_m_emp",
                 "Planilla de Sueldos" + std::string(26, ' ') +
                     "Adicion, Modificación y Baja de Empleados",
                 frames::list) {
    Grid1.setVisibleRows(22);
    setSize(1334);  // as wide as the form; the names take what is left over
    setBody(Grid1);
    setBand(ui::Row{ui::title("Empleados"), ui::stretch, Command1, Command2, Command3, cmdSalir});
    refill();
    Grid1.setFocus();

    Grid1.onPick(NUMERO, [this](const Row& line) { Numero_abc_ = line[NUMERO]; });
    Command1.onClick([this] { edit(EditMode::add); });
    Command2.onClick([this] { editPicked(EditMode::modify, "Modificar"); });
    Command3.onClick([this] { editPicked(EditMode::remove, "Borrar"); });
    cmdSalir.onClick([this] { finish(); });
}

void EmployeeListScreen::refill() {
    Grid1.setRows(listOfEmployees(tables_.employees, tables_.divisions));
}

void EmployeeListScreen::edit(EditMode mode) {
    if (editEmployee(context(), tables_, mode, std::exchange(Numero_abc_, 0))) refill();
    Grid1.moveToRow(0);
    Grid1.moveToColumn(NUMERO);
    Grid1.setFocus();
}

void EmployeeListScreen::editPicked(EditMode mode, const std::string& verb) {
    if (Numero_abc_ != 0) return edit(mode);
    tell({"Marque con DOBLE CLICK en la Columna <<CODIGO>> del Empleado para " + verb + " Datos",
          "Codigo del Empleado Vacio", Icon::information});
}

}  // namespace xud
