#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/employees/screens/employee_columns.h"
#include "payroll/employees/screens/employee_editor.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"

namespace xud {

/// The list of employees, from which they are added, modified and deleted.
class EmployeeListScreen : public MenuScreen {
public:
    explicit EmployeeListScreen(PayrollWindow& payroll);

private:
    void refill();
    void edit(EditMode mode);
    void editPicked(EditMode mode, const std::string& verb);

    RegisterTables tables_{folder()};
    std::int64_t Numero_abc_ = 0;  // the picked employee, who need not be the highlighted one

    Grid Grid1{"Grid1", employeeColumns()};
    Button Command1{"Command1", "&Agregar", "Voq_New_Usuario.BMP"};
    Button Command2{"Command2", "&Modificar", "Voq_Lv_Edit.BMP"};
    Button Command3{"Command3", "&Baja", "voq_cancelar_24.bmp"};
    ExitButton cmdSalir{"cmdSalir", "Salir "};
};

}  // namespace xud
