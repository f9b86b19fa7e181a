#pragma once

#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/company/test_months.h"
#include "tests/support/payroll/payroll_screen_test.h"
#include "tests/support/screens/printing.h"

namespace xud {

/// A firm with March computed. It prints in the order ZAMBRANA, ROJAS, QUISPE, ARCE.
class ComputedMonthTest : public PayrollScreenTest {
protected:
    static constexpr int march = 3;

    ComputedMonthTest() {
        using namespace record;
        company.addDivision(1, "PLANTA", 2);
        company.addDivision(2, "GERENCIA", 1);
        company.append(
            pl_emple::layout(),
            {
                employee(1, {{AP_PATERNO, "ARCE"}, {CATEGORIA, 2}, {TIPO_PLAN, 2}, {NO_AFP, 0}}),
                employee(2, {{AP_PATERNO, "QUISPE"}, {SW_SAL_D, 1}, {NO_AFP, 2}, {BASICO, 3900}}),
                employee(3, {{AP_PATERNO, "ZAMBRANA"},
                             {DIVISION, 2},
                             {BASICO, 24000},
                             {FECHA, Date(2018, 1, 1)},
                             {SALDO_ANT, 100}}),
                employee(4, {{AP_PATERNO, "ROJAS"},
                             {DIVISION, 2},
                             {BASICO, 12000},
                             {CHK_FPC_2X, 22},
                             {SALDO_ANT, 900}}),
            });
        computeTestMonth(company, march, [](Row& entries) {
            entries.set(NO_HRS_X, 10);
            entries.set(NO_TDOMING, 4);
            entries.set(NO_DOMING, 4);
            entries.set(BONO_OTRO, 120);
            entries.set(BONO_OTROS, 35);
            entries.set(FORMULARIO, 70);
            entries.set(OTROD, 15);
            entries.set(OTROSD, 40);
        });
    }

    Rows monthRows(const RowFilter& filter = {}) const {
        return company.rows(pl_emplm::layout(), filter);
    }
};

}  // namespace xud
