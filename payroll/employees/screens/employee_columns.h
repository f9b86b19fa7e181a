#pragma once

#include <vector>

#include "payroll/employees/payroll_record.h"
#include "platform/forms/grid_model.h"

namespace xud {

/// The columns of a grid of `pl_empley` rows.
inline std::vector<GridColumn> employeeColumns() {
    using namespace record;
    return {
        {"Codigo", NUMERO, 7, "9999999999"},
        {"Tipo", NOM_T_PLAN, 4},
        {"Nombre", NOMBRE, 40},
        {"C. I.", CI, 12, NumberFormat("999999999999").blankWhenZero()},
        {"Cargo", CARGO, 28},
        {"Fecha Ing.", FECHA, 10},
        {"Básico", BASICO, 11, amountFormat.blankWhenZero()},
        {"Seguro", SEGURO, 15},
        {"Division", NOM_DIVI, 24},
    };
}

}  // namespace xud
