// The employee list, from its menu bar to its first painting.

#include "bench/desk.h"
#include "bench/floor.h"
#include "payroll/employees/employee_register.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

using namespace record;

constexpr int divisions = 12;

Rows staffOf(const benchmark::State& state) {
    Rows staff;
    for (int code = 1; code <= state.range(0); ++code) {
        staff.push_back(
            employee(code, {{DIVISION, 1 + code % divisions}, {CATEGORIA, 1 + code % 37}}));
    }
    return staff;
}

/// Meant to take under a third of a second, for 5,000 as for fewer. The floor reads the rows and
/// shows nothing.
void employeeListOpened(benchmark::State& state) {
    const TestCompany company;
    for (int code = 1; code <= divisions; ++code) company.addDivision(code, "PLANTA", code);
    company.append(pl_emple::layout(), staffOf(state));

    Desk desk(company);
    measureBesideFloor(state, {.prepare = Desk::close,
                               .work = [&] { desk.open("pl_m_emp"); },
                               .floor = [&] { company.rows(pl_emple::layout()); }});
    aim(state, "work_ms", 1000.0 / 3);
}
BENCHMARK(employeeListOpened)->Arg(50)->Arg(500)->Arg(5000)->Apply(turns<11>);

/// What "Agregar" reads at the end of a year, beside a plain read of the month rows.
void nextCodeFound(benchmark::State& state) {
    const TestCompany company;
    const Rows staff = staffOf(state);
    company.append(pl_emple::layout(), staff);
    for (int month = 1; month <= 12; ++month) company.append(pl_emplm::layout(), staff);

    const Table employees(company.folder(), pl_emple::layout());
    const Table months(company.folder(), pl_emplm::layout());
    measureBesideFloor(state, {.work = [&] { nextEmployeeCode(employees, months); },
                               .floor = [&] { readPlainly(company.folder(), "PL_EMPLM.DBF"); }});
}
BENCHMARK(nextCodeFound)->Arg(50)->Arg(500)->Arg(5000)->Apply(turns<11>);

}  // namespace
}  // namespace xud
