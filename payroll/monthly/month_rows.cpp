#include "payroll/monthly/month_rows.h"

#include "payroll/core/month_status.h"
#include "payroll/core/tables.h"
#include "payroll/employees/employee_list.h"
#include "payroll/employees/payroll_record.h"
#include "platform/tables/filled_row.h"
#include "platform/values/error.h"

namespace xud {
namespace {

using namespace record;

constexpr std::pair<int, MoneyField> columnOfCategory[] = {
    {21, IMP_COL21}, {22, IMP_COL22}, {23, IMP_COL23}, {24, IMP_COL24}};

payroll::Parameters parametersIn(const Row& row) {
    using namespace pl_codig;
    return {.SalMinNa = row[SalMinNa],
            .SW_BANTIG = row[SW_BANTIG],
            .L_Cta_IV = row[L_Cta_IV],
            .L_IMxRC = row[L_IMxRC],
            .L_Com_AFP = row[L_Com_AFP],
            .L_ASA = row[L_ASA],
            .L_ANS13 = row[L_ANS13],
            .L_ANS25 = row[L_ANS25],
            .L_ANS35 = row[L_ANS35],
            .L_IVA = row[L_IVA]};
}

payroll::Employee employeeIn(const Row& row) {
    return {.BASICO = row[BASICO],
            .FECHA = row[FECHA],
            .earnsSundays = row[SW_SAL_D] == 1,
            .isEventual = row[TIPO_PLAN] == 2,
            .CHK_FPC_2X = row[CHK_FPC_2X],
            .SALDO_ANT = row[SALDO_ANT]};
}

payroll::Entries entriesIn(const Row& row) {
    return {.NO_HRS_X = row[NO_HRS_X],
            .BONO_OTRO = row[BONO_OTRO],
            .NO_DOMING = row[NO_DOMING],
            .BONO_OTROS = row[BONO_OTROS],
            .FORMULARIO = row[FORMULARIO],
            .OTROD = row[OTROD],
            .OTROSD = row[OTROSD]};
}

void put(Row& row, const MonthHeader& month) {
    row.set(ANIO, month.lastDay.year());
    row.set(NO_MES, month.lastDay.month());
    row.set(PROCESADO, status::open);
    row.set(UFV_INI, month.UFV_INI);
    row.set(UFV_FIN, month.UFV_FIN);
    row.set(FE_PAGO, month.FE_PAGO);
}

void put(Row& row, const payroll::Earnings& earnings) {
    row.set(POR_BANTIG, earnings.POR_BANTIG);
    row.set(ANTIGUEDAD, earnings.ANTIGUEDAD);
    row.set(NO_DOMING, earnings.NO_DOMING.whole());
    row.set(IMP_DOMING, earnings.IMP_DOMING);
    row.set(IMP_HRS_X, earnings.IMP_HRS_X);
    row.set(GANADO, earnings.GANADO);
    row.clear({NO_D_TRAB, NO_HRS_XD, IMP_D_TRAB, IMP_HRS_XD, BONO_PROD, SFRONTERA});
}

void put(Row& row, const payroll::Contributions& contributions) {
    row.set(CTA_IV, contributions.CTA_IV);
    row.set(IMXRC, contributions.IMXRC);
    row.set(COM_AFP, contributions.COM_AFP);
    row.set(ASA_BS, contributions.ASA_BS);
    row.set(DLEY12_71, contributions.DLEY12_71);
    row.set(ANS_BS, contributions.ANS_BS);
    row.set(AFP, contributions.AFP);
    const bool isWithPrevision = row[NO_AFP] == 1;
    row.set(PREVISION, isWithPrevision ? contributions.AFP : 0);
    row.set(FUTURO, isWithPrevision ? 0 : contributions.AFP);
}

void put(Row& row, const payroll::RcIva& tax) {
    row.set(SUELDO, tax.SUELDO);
    row.set(DOSMIN, tax.DOSMIN);
    row.set(IMPONIBLE, tax.IMPONIBLE);
    row.set(RCIVA_IMP, tax.RCIVA_IMP);
    row.set(FORMULARIO, tax.FORMULARIO);
    row.set(RCIVA_S2MN, tax.RCIVA_S2MN);
    row.set(FISCO, tax.FISCO);
    row.set(CONTRIB, tax.CONTRIB);
    row.set(ANTERIOR, tax.ANTERIOR);
    row.set(ACTUALIZ, tax.ACTUALIZ);
    row.set(TOTAL, tax.TOTAL);
    row.set(FAVOR, tax.FAVOR);
    row.set(UTILIZADO, tax.UTILIZADO);
    row.set(IVA, tax.IVA);
    row.set(SIGUIENTE, tax.SIGUIENTE);
}

/// The columns of the declarations to the pension funds.
void putDeclaration(Row& row, const MonthHeader& month) {
    Money declared;
    for (const auto& [category, column] : columnOfCategory) {
        if (row[CHK_FPC_2X] == category) row.set(column, row[GANADO]);
        declared += row[column];
    }
    row.set(IMP_COL26, declared);
    row.set(DIAS_COTIZ, month.lastDay.day());
    row.set(DEPTO, "La Paz");
}

/// The employee's own row takes the earnings; only the row returned has the rest.
Row compute(Row& employee, const payroll::Parameters& parameters, const MonthHeader& month) {
    const payroll::Line line = lineOf(employeeIn(employee), entriesIn(employee), parameters, month);
    put(employee, month);
    put(employee, line.earnings);
    employee.set(SUELDO, 0);
    clearTaxResults(employee);

    Row row = employee;
    put(row, line.contributions);
    put(row, line.tax);
    row.set(DESCUENTOS, line.DESCUENTOS);
    row.set(LIQUIDO, line.LIQUIDO);
    row.set(IMP_CSALUD, line.IMP_CSALUD);
    putDeclaration(row, month);
    return row;
}

}  // namespace

ComputedMonth computeMonth(Rows employees, const Row& parameters, const Rows& divisions,
                           const MonthHeader& month,
                           const std::function<void(const Row&)>& reached) {
    const payroll::Parameters rates = parametersIn(parameters);
    Rows lines;
    lines.reserve(employees.size());
    for (Row& employee : employees) {
        reached(employee);
        try {
            lines.push_back(compute(employee, rates, month));
        } catch (const Error& error) {
            throw Error(error.kind(), "Empleado " + codeAndName(employee) + ":\n" + error.what());
        }
    }

    fillDivisions(lines, divisions);
    numberInPrintOrder(lines);
    return {std::move(employees), std::move(lines)};
}

void numberRows(Rows& rows) {
    int number = 0;
    for (Row& row : rows) row.set(NRO, ++number);
}

void clearTaxResults(Row& employee) {
    employee.clear({DOSMIN, IMPONIBLE, RCIVA_IMP, RCIVA_S2MN, FISCO, CONTRIB, ANTERIOR, ACTUALIZ,
                    TOTAL, FAVOR, UTILIZADO, IVA, SIGUIENTE});
}

std::string codeAndName(const Row& employee) {
    return std::to_string(employee[NUMERO]) + '-' + trimmed(employee[NOMBRE]);
}

Message enteredElsewhere(const Rows& employees, const std::string& press,
                         const std::string& title) {
    std::string named;
    for (std::size_t i = 0; i < employees.size(); ++i) {
        if (i > 0) named += i + 1 == employees.size() ? " y " : ", ";
        named += codeAndName(employees[i]);
    }
    return changedMeanwhile(employees.size() == 1
                                ? "El empleado " + named + " fue modificado"
                                : "Los empleados " + named + " fueron modificados",
                            press, title);
}

}  // namespace xud
