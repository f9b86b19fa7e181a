/*
 * Turns payroll records into the scratch rows of an employee list. listLineOf builds one row and
 * fillDivisions adds the division's name and print order from PL_DIVI. Sorting and numbering use
 * that print order, so they have to come after it. listOfEmployees runs the chain over the whole
 * of PL_EMPLE.
 */
#include "payroll/employees/employee_list.h"

#include <map>

#include "payroll/core/tables.h"
#include "payroll/employees/identity.h"
#include "payroll/employees/payroll_record.h"

namespace xud {

using namespace record;

const Layout& pl_empley::layout() {
    static const Layout declared(
        "PL_EMPLEY", {NUMERO, NOM_T_PLAN, NOMBRE, CI, CARGO, FECHA, BASICO, SEGURO, NOM_DIVI,
                      WholeField{"DIVISION", 3}, WholeField{"NO_ORDEN", 5}, CATEGORIA, TIPO_PLAN,
                      WholeField{"NRO", 10}});
    return declared;
}

Row listLineOf(const Row& payrollRecord) {
    Row line(pl_empley::layout(), payrollRecord);
    // Read from the payroll record, since the list row has no CNTDOCIDEN to take the number from.
    line.set(CI, identityNumberOf(payrollRecord));
    if (line[TIPO_PLAN] == 1) line.set(NOM_T_PLAN, "P");
    if (line[TIPO_PLAN] == 2) line.set(NOM_T_PLAN, "E");
    return line;
}

Rows listLinesOf(const Rows& payrollRecords) {
    Rows lines;
    lines.reserve(payrollRecords.size());
    for (const Row& row : payrollRecords) lines.push_back(listLineOf(row));
    return lines;
}

void fillDivisions(Rows& rows, const Rows& divisions) {
    std::map<std::int64_t, const Row*> byCode;
    // A code that occurs twice keeps its last row. The map points into `divisions`, which must
    // stay unchanged meanwhile.
    for (const Row& division : divisions) byCode[division[pl_divi::No_Divi]] = &division;
    for (Row& row : rows) {
        const auto found = byCode.find(row[DIVISION]);
        if (found == byCode.end()) continue;
        const Row& division = *found->second;
        row.set(NOM_DIVI, trimmed(division[pl_divi::Nom_Divi]));
        row.set(NO_ORDEN, division[pl_divi::No_Orden]);
    }
}

void numberInPrintOrder(Rows& rows) {
    // Rows with equal keys keep their relative order. For the keys (2,1), (1,5), (1,3) the rows
    // get NRO 3, 2, 1.
    std::multimap<std::pair<std::int64_t, std::int64_t>, Row*> inPrintOrder;
    for (Row& row : rows) inPrintOrder.emplace(std::pair(row[NO_ORDEN], row[CATEGORIA]), &row);
    int number = 0;
    for (const auto& [key, row] : inPrintOrder) row->set(NRO, ++number);
}

Rows listOfEmployees(const Table& employees, const Table& divisions) {
    Rows lines;
    employees.scan([&](const Row& employee) { lines.push_back(listLineOf(employee)); });
    fillDivisions(lines, divisions.rows());
    sortBy(lines, {NO_ORDEN, CATEGORIA});
    return lines;
}

}  // namespace xud
