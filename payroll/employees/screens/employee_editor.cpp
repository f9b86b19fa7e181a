#include "payroll/employees/screens/employee_editor.h"

#include "common/screens/settings.h"
#include "payroll/employees/contribution_category.h"
#include "payroll/employees/screens/employee_form.h"
#include "platform/forms/messages.h"

namespace xud {

using namespace record;

namespace {

using Purpose = EmployeeForm::Purpose;

using Answer = EmployeeForm::Answer;
using Kind = Answer::Kind;

Answer confirmAndDelete(Table& employees, const Row& employee) {
    constexpr auto title = "Borrado de Datos";
    const std::string name = fullNameOf(employee);
    if (!ask({"Desea borrar los datos  de --> " + name + "  ?", title, Icon::question})) {
        return {Kind::refused};
    }
    if (employee[NUMERO] == 0) {
        tell({"ERROR!!! en el Codigo del Empleado  ", title, Icon::information});
        return {Kind::refused};
    }
    return reportWrite(deleteEmployee(employees, employee[NUMERO], waitForOtherUser),
                       {"Datos del Empleado " + name + "  Fueron Borrados", "Datos borrados"});
}

/// What the form is opened for; its caption and its period follow the month open.
class EmployeeEditing {
public:
    EmployeeEditing(const Context& context, RegisterTables& tables, EditMode mode)
        : context_(context), tables_(tables), mode_(mode) {}

    void equip(Purpose& purpose) const {
        if (mode_ == EditMode::add) setUpToAdd(purpose);
        if (mode_ == EditMode::modify) setUpToModify(purpose);
        if (mode_ == EditMode::remove) setUpToDelete(purpose);
    }

    /// As the tables are now; `code` names the employee to modify or delete.
    void fill(Purpose& purpose, std::int64_t code) const {
        const std::optional<PayrollMonth> open = openPayrollMonth(tables_.statuses, context_.year);
        purpose.period = open.value_or(PayrollMonth{});
        if (!open) {
            purpose.warnings.push_back(
                {"Advertencia!!!  No existe Mes Abierto  ", "Proceso Mensual ", Icon::stop});
            purpose.accept = nullptr;
        }
        if (mode_ == EditMode::add) {
            // Open for this moment only: the monthly computation needs PL_EMPLM to itself.
            const Table months(context_.folder, pl_emplm::layout());
            purpose.caption = "ALTA DE TRABAJADORES " + purpose.period.inCaption();
            purpose.employee.set(NUMERO, nextEmployeeCode(tables_.employees, months));
            purpose.employee.set(CHK_FPC_2X, contributionCategories.front());
        } else {
            if (mode_ == EditMode::modify) {
                purpose.caption = "MODIFICACION DE DATOS " + purpose.period.inCaption();
            }
            loadEmployee(purpose, code);
        }
    }

private:
    void setUpToAdd(Purpose& purpose) const {
        purpose.accept = [this](const Row& typed, const FilledEmployee& filled) {
            return reportWrite(addEmployee(tables_.employees, tables_.statuses, context_.year,
                                           typed, filled, waitForOtherUser),
                               {"Datos del Empleado Registrado", "Datos Registrados"});
        };
        // What was typed stays: only the month and the caption follow the tables.
        purpose.fillAnew = [this](Purpose& shown) {
            const Row typed = shown.employee;
            fill(shown, 0);
            shown.employee = typed;
        };
    }

    void setUpToModify(Purpose& purpose) const {
        purpose.otherMonth += ' ';
        purpose.accept = [this](const Row& typed, const FilledEmployee& filled) {
            return reportWrite(modifyEmployee(tables_.employees, tables_.statuses, context_.year,
                                              typed, filled, waitForOtherUser),
                               employeeModified);
        };
        purpose.fillAnew = [this](Purpose& shown) { fill(shown, shown.employee[NUMERO]); };
    }

    void setUpToDelete(Purpose& purpose) const {
        purpose.caption = "BORRADO DE DATOS ";
        purpose.editable = EmployeeForm::Editable::nothing;
        purpose.accept = [this](const Row& shown, const FilledEmployee&) {
            return confirmAndDelete(tables_.employees, shown);
        };
    }

    void loadEmployee(Purpose& purpose, std::int64_t code) const {
        if (const std::optional<Row> row = tables_.employees.seek(pl_emple::numero, code)) {
            purpose.employee = *row;
        } else {
            purpose.warnings.push_back(
                {"Código de cuenta no encontrado", "Código inexistente", Icon::information});
        }
    }

    const Context& context_;
    RegisterTables& tables_;
    EditMode mode_;
};

}  // namespace

bool editEmployee(const Context& context, RegisterTables& tables, EditMode mode,
                  std::int64_t code) {
    Purpose purpose{
        .name = "pl_abc_empm",
        .otherMonth = "ERROR!!! El MES de la fecha de RETIRO no corresponde ",
        .otherYear = "ERROR!!! El AÑO de la fecha de RETIRO no corresponde  ",
    };
    const EmployeeEditing editing(context, tables, mode);
    editing.equip(purpose);
    editing.fill(purpose, code);

    EmployeeForm form(std::move(purpose), tables.parameters, tables.divisions, tables.branches);
    form.run();
    return form.wasAccepted();
}

}  // namespace xud
