#include "payroll/employees/screens/employee_editor.h"

#include "common/screens/settings.h"
#include "payroll/core/month_status.h"
#include "payroll/employees/contribution_category.h"
#include "payroll/employees/screens/employee_form.h"
#include "platform/forms/messages.h"

namespace xud {

using namespace record;

namespace {

using Purpose = EmployeeForm::Purpose;

bool confirmAndDelete(Table& employees, const Row& employee) {
    constexpr auto title = "Borrado de Datos";
    const std::string name = fullNameOf(employee);
    if (!ask({"Desea borrar los datos  de --> " + name + "  ?", title, Icon::question})) {
        return false;
    }
    if (employee[NUMERO] == 0) {
        tell({"ERROR!!! en el Codigo del Empleado  ", title, Icon::information});
        return false;
    }
    return reportWrite(deleteEmployee(employees, employee[NUMERO], waitForOtherUser),
                       {"Datos del Empleado " + name + "  Fueron Borrados", "Datos borrados"});
}

void setUpToAdd(Purpose& purpose, Table& employees, const Folder& folder) {
    // Open for this moment only: the monthly computation needs PL_EMPLM to itself.
    const Table months(folder, pl_emplm::layout());
    purpose.caption = "ALTA DE TRABAJADORES " + purpose.period.inCaption();
    purpose.employee.set(NUMERO, nextEmployeeCode(employees, months));
    purpose.employee.set(CHK_FPC_2X, contributionCategories.front());
    purpose.accept = [&employees](const Row& typed) {
        return reportWrite(addEmployee(employees, typed, waitForOtherUser),
                           {"Datos del Empleado Registrado", "Datos Registrados"});
    };
}

void setUpToModify(Purpose& purpose, Table& employees) {
    purpose.caption = "MODIFICACION DE DATOS " + purpose.period.inCaption();
    purpose.otherMonth += ' ';
    purpose.accept = [&employees](const Row& typed) {
        return reportWrite(modifyEmployee(employees, typed, waitForOtherUser), employeeModified);
    };
}

void setUpToDelete(Purpose& purpose, Table& employees) {
    purpose.caption = "BORRADO DE DATOS ";
    purpose.editable = EmployeeForm::Editable::nothing;
    purpose.accept = [&employees](const Row& shown) { return confirmAndDelete(employees, shown); };
}

void loadEmployee(Purpose& purpose, const Table& employees, std::int64_t code) {
    if (const std::optional<Row> row = employees.seek(pl_emple::numero, code)) {
        purpose.employee = *row;
    } else {
        purpose.warnings.push_back(
            {"Código de cuenta no encontrado", "Código inexistente", Icon::information});
    }
}

}  // namespace

bool editEmployee(const Context& context, RegisterTables& tables, EditMode mode,
                  std::int64_t code) {
    Purpose purpose{
        .name = "pl_abc_empm",
        .otherMonth = "ERROR!!! El MES de la fecha de RETIRO no corresponde ",
        .otherYear = "ERROR!!! El AÑO de la fecha de RETIRO no corresponde  ",
    };
    const std::optional<Row> openMonth = openMonthOf(tables.statuses);
    if (openMonth) {
        const int month = static_cast<int>((*openMonth)[pl_ctrlm::NO_MES]);
        purpose.period = {month, context.year.DD_MM_AAAA(month).year()};
    } else {
        purpose.warnings.push_back(
            {"Advertencia!!!  No existe Mes Abierto  ", "Proceso Mensual ", Icon::stop});
    }

    if (mode == EditMode::add) setUpToAdd(purpose, tables.employees, context.folder);
    if (mode == EditMode::modify) setUpToModify(purpose, tables.employees);
    if (mode == EditMode::remove) setUpToDelete(purpose, tables.employees);
    if (mode != EditMode::add) loadEmployee(purpose, tables.employees, code);
    if (!openMonth) purpose.accept = nullptr;

    EmployeeForm form(std::move(purpose), tables.parameters, tables.divisions, tables.branches);
    form.run();
    return form.wasAccepted();
}

}  // namespace xud
