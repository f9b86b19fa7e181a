/*
 * Sets up the employee form to correct one row of PL_EMPLM and runs it. The purpose object carries
 * what is specific to this use: caption, colour, the period for the withdrawal date, and the
 * callbacks that save the row or read it again.
 */
#include "payroll/employees/screens/closed_month_editor.h"

#include "common/screens/settings.h"
#include "payroll/employees/screens/employee_form.h"

namespace xud {

void editClosedMonth(const ClosedMonthTables& tables, std::int64_t code, int month, int year) {
    const PayrollMonth period{month, year};
    EmployeeForm::Purpose purpose{
        .name = "pl_abc_emp_mescerrado",
        .caption = "MODIFICACION DE DATOS DE LA PLANILLA CORRESPONDIENTE A : " + period.inCaption(),
        .frame = {.background{233, 242, 254}},
        .editable = EmployeeForm::Editable::personalData,
        .period = period,
        .otherMonth =
            "ERROR!!! El MES de la fecha de RETIRO no corresponde a la PLANILLA seleccionada ",
        .otherYear =
            "ERROR!!! El AÑO de la fecha de RETIRO no corresponde a la PLANILLA seleccionada ",
    };
    if (const std::optional<Row> row = tables.months.first(monthRowOf(code, month, year))) {
        purpose.employee = *row;
        // Holds references to this function's parameters, which stay valid because run() below
        // returns only when the screen has closed.
        purpose.accept = [&](const Row& typed, const FilledEmployee& filled) {
            return reportWrite(
                correctMonthRow(tables.months, typed, filled.row, month, year, waitForOtherUser),
                employeeModified);
        };
        purpose.fillAnew = [&tables, code, month, year](EmployeeForm::Purpose& shown) {
            shown.employee = tables.months.first(monthRowOf(code, month, year)).value();
        };
    } else {
        // The form still opens, but with this warning and with no employee, accept or fillAnew
        // set.
        purpose.warnings = {{"Código no encontrado", "Código inexistente", Icon::information}};
    }
    EmployeeForm(std::move(purpose), tables.parameters, tables.divisions, tables.branches).run();
}

}  // namespace xud
