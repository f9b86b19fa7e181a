#include "payroll/bonus/bonus_documents.h"

#include "common/lock_retry.h"
#include "payroll/bonus/aguinaldo.h"
#include "payroll/bonus/tables.h"
#include "payroll/employees/payroll_record.h"
#include "platform/values/number_format.h"
#include "platform/values/text.h"

namespace xud {

using namespace record;
using namespace pl_planag;

namespace {

std::string nameOf(int type) {
    return type == 1 ? "AGUINALDO" : upper(bonusTypes().at(type - 1));
}

std::vector<SlipLine> serviceLinesOf(const Row& row) {
    const std::string months = counted(row[NO_MESES], "mes", "meses");
    if (row[NO_MESES] == 12) return {{"Gestión completa", months, row[AGUINALDO]}};

    const Money twelfth = bonusPerMonth(row[PROMEDIO]);
    const Money daily = bonusPerDay(row[PROMEDIO]);
    const Money forMonths = roundToCents(twelfth * row[NO_MESES]);
    return {
        {"Por meses (promedio / 12)", months + " × " + amountFormat(twelfth), forMonths},
        {"Por días (promedio / 360)",
         counted(row[NO_DIAS], "día", "días") + " × " + amountFormat(daily),
         row[AGUINALDO] - forMonths},
    };
}

}  // namespace

const std::vector<std::string>& bonusTypes() {
    static const std::vector<std::string> types = {"Aguinaldo Navideño",
                                                   "Aguinaldo Esfuerzo por Bolivia"};
    return types;
}

std::string TITULO_AGUINALDO_1_Y_2(int type, std::int64_t year) {
    return "PLANILLA DE " + nameOf(type) + " CORRESPONDIENTE  A LA GESTION   " +
           std::to_string(year);
}

std::string TIT_PAPEL_AG(int type) {
    return "PAPELETA DE " + nameOf(type);
}

Slip bonusSlipOf(const Row& row) {
    return {
        .period = row[TNOMBRES] + " de " + std::to_string(row[ANIO]),
        .left = {"TOTAL GANADO",
                 {
                     {"Septiembre", "", row[GANADOSEP]},
                     {"Octubre", "", row[GANADOOCT]},
                     {"Noviembre", "", row[GANADONOV]},
                 },
                 {"PROMEDIO", "", row[PROMEDIO]}},
        .right = {"TIEMPO DE SERVICIO", serviceLinesOf(row), {"AGUINALDO", "", row[AGUINALDO]}},
        .payable = row[AGUINALDO],
        .remark = "El promedio se toma de los meses en que hubo ingresos.",
    };
}

void storePaymentDate(Table& bonus, Date paid) {
    writeAlone(bonus, [&] { bonus.updateAll([&](Row& row) { row.set(FE_PAGO, paid); }); });
}

}  // namespace xud
