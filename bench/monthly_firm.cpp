#include "bench/monthly_firm.h"

#include "bench/floor.h"
#include "payroll/monthly/month_run.h"
#include "tests/support/company/test_months.h"

namespace xud {

using namespace record;

namespace {

constexpr int divisions = 12;

}  // namespace

MonthlyFirm::MonthlyFirm(std::int64_t size) {
    for (int code = 1; code <= divisions; ++code) addDivision(code, "PLANTA", divisions - code);
    Rows staff;
    for (int code = 1; code <= size; ++code) {
        staff.push_back(employee(code, {{DIVISION, 1 + code % divisions},
                                        {CATEGORIA, 1 + code % 37},
                                        {FECHA, Date(2023, 1, 1).plusDays(-code)},
                                        {BASICO, 3300 + code * 79 % 20'000}}));
    }
    append(pl_emple::layout(), staff);
    closeTestMonths(*this, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
}

void MonthlyFirm::computeDecember() const {
    computeTestMonth(*this, december, [](Row& row) { row.set(FORMULARIO, 700); });
}

void MonthlyFirm::floor() const {
    const std::uint64_t rows = Table(folder(), pl_emple::layout()).storedRowCount();
    for (const char* name : {"PL_EMPLE.DBF", "PL_EMPLM.DBF"}) {
        readPlainly(folder(), name);
        writePlainly(folder(), rows * pl_emple::layout().structure()->rowLength());
    }
}

}  // namespace xud
