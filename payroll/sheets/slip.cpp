#include "payroll/sheets/slip.h"

#include "payroll/core/amount_in_words.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/sheets/printed_values.h"
#include "platform/values/number_format.h"

namespace xud {

using namespace record;
using namespace pl_codig;

namespace {

std::string percent(Percent rate) {
    return rate.toString(2) + " %";
}

/// A rate beside nothing would read as if it had been applied.
SlipLine line(const std::string& item, const std::string& basis, Money amount) {
    return {item, amount.isZero() ? "" : basis, amount};
}

SlipAccount earningsOf(const Row& row) {
    return {"INGRESOS",
            {
                line("Haber básico", counted(row[DIAS_X_MES], "día", "días"), row[BASICO]),
                line("Bono de antigüedad", percent(row[POR_BANTIG]), row[ANTIGUEDAD]),
                line("Horas extra", counted(row[NO_HRS_X], "hora", "horas"), row[IMP_HRS_X]),
                line("Comisiones", "", row[BONO_OTRO]),
                line("Salario dominical", counted(row[NO_DOMING], "domingo", "domingos"),
                     row[IMP_DOMING]),
                line("Otros bonos y pagos", "", otherPayOf(row)),
            },
            {"TOTAL GANADO", "", row[GANADO]}};
}

SlipAccount deductionsOf(const Row& row, const Row& rates) {
    const std::string brackets = rates[L_ANS13].toString(2) + " / " + rates[L_ANS25].toString(2) +
                                 " / " + percent(rates[L_ANS35]);
    std::vector<SlipLine> lines = {
        line("Cuenta individual de vejez", percent(rates[L_Cta_IV]), deducted(row, CTA_IV)),
        line("Prima por riesgo común", percent(rates[L_IMxRC]), deducted(row, IMXRC)),
        line("Comisión AFP", percent(rates[L_Com_AFP]), deducted(row, COM_AFP)),
        line("Aporte solidario del asegurado", percent(rates[L_ASA]), deducted(row, ASA_BS)),
        line("Aporte nacional solidario", brackets, deducted(row, ANS_BS)),
        line("RC-IVA retenido", percent(rates[L_IVA]), row[IVA]),
        line("Multas", "", row[OTROD]),
    };
    Money rest = row[DESCUENTOS];
    for (const SlipLine& listed : lines) rest -= listed.amount;
    lines.push_back(line("Otros descuentos", "", rest));
    return {"DESCUENTOS", lines, {"TOTAL DESCUENTOS", "", row[DESCUENTOS]}};
}

}  // namespace

void fillCarriers(Rows& rows, const DecimalField& amount, const std::string& monthName) {
    for (Row& row : rows) {
        row.set(DOMICILIO, letrasX(row[amount]));
        row.set(TNOMBRES, monthName);
    }
}

Slip monthlySlipOf(const Row& row, const Row& rates) {
    return {row[TNOMBRES] + " DE " + std::to_string(row[ANIO]), earningsOf(row),
            deductionsOf(row, rates), row[LIQUIDO],
            "Saldo RC-IVA a favor para el mes siguiente: Bs " + amountFormat(row[SIGUIENTE])};
}

std::string counted(Decimal count, const std::string& one, const std::string& several) {
    return count.toString(count == count.whole() ? 0 : 2) + ' ' + (count == 1 ? one : several);
}

}  // namespace xud
