#include "payroll/sheets/division_choice.h"

#include <algorithm>
#include <set>

#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "platform/tables/table.h"

namespace xud {

using namespace grid_impresion;

const Layout& grid_impresion::layout() {
    using namespace pl_divi;
    static const Layout declared(
        "GRID_IMPRESION", {No_Divi, Nom_Divi, WholeField{"No_Orden", 5}, Division, Titulo, Razon_S,
                           RActividad, Direccion, NoPatronal, Telfs, No_NIT});
    return declared;
}

Refusal checkDivisionChoice(const Rows& choice) {
    const auto titles = std::ranges::count_if(choice, where(Titulo, 1));
    if (titles == 0) {
        return Message{"Debe marcar el titulo del reporte ", "Titulo de Impresion", Icon::stop};
    }
    if (std::ranges::none_of(choice, where(Division, 1))) {
        return Message{"Debe marcar division para el reporte ", "Reporte", Icon::stop};
    }
    if (titles > 1) {
        return Message{"Debe marcar un solo titulo de reporte ", "Titulo de Impresion", Icon::stop};
    }
    return {};
}

const Row& titleDivisionOf(const Rows& choice) {
    return *std::ranges::find_if(choice, where(Titulo, 1));
}

void keepTickedDivisions(Rows& rows, const Rows& choice) {
    std::set<std::int64_t> leftOut;
    for (const Row& division : choice) {
        if (division[Division] != 1) leftOut.insert(division[pl_divi::No_Divi]);
    }
    std::erase_if(rows, [&](const Row& row) { return leftOut.contains(row[record::DIVISION]); });
}

}  // namespace xud
