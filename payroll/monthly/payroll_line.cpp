#include "payroll/monthly/payroll_line.h"

#include <algorithm>

#include "payroll/employees/contribution_category.h"

namespace xud::payroll {
namespace {

constexpr int workingDaysPerMonth = 26;
constexpr Percent healthFundRate = 10;

struct SeniorityBracket {
    int moreThanYears = 0;
    Percent percent;
};

constexpr SeniorityBracket seniorityScale[] = {
    {25, 50}, {20, 42}, {15, 34}, {11, 26}, {8, 18}, {5, 11}, {2, 5},
};

Fraction percentOf(Money amount, Percent rate) {
    return amount * rate / 100;
}

/// By how much an amount is more than another; 0 when it is not.
Money excess(Money amount, Money over) {
    return amount > over ? amount - over : 0;
}

Percent seniorityPercent(Date entry, Date lastDay) {
    if (entry.isEmpty()) return 0;
    const Decimal years = roundTo(2, Fraction(lastDay - entry) / 365);
    for (const auto& [moreThanYears, percent] : seniorityScale) {
        if (years > moreThanYears) return percent;
    }
    return 0;
}

Money seniorityBase(Money basico, const Parameters& parameters) {
    const std::int64_t wages = parameters.SW_BANTIG;
    return wages >= 1 && wages <= 4 ? roundToCents(parameters.SalMinNa * wages) : basico;
}

Earnings earningsOf(const Employee& employee, const Entries& entries, const Parameters& parameters,
                    Date lastDay) {
    const Money basico = employee.BASICO;
    Earnings e;
    e.POR_BANTIG = seniorityPercent(employee.FECHA, lastDay);
    e.ANTIGUEDAD = roundToCents(percentOf(seniorityBase(basico, parameters), e.POR_BANTIG));
    e.NO_DOMING = employee.earnsSundays ? entries.NO_DOMING : 0;
    e.IMP_DOMING = roundToCents(basico / workingDaysPerMonth * e.NO_DOMING);
    e.IMP_HRS_X = overtimePay(basico, entries.NO_HRS_X);
    e.GANADO =
        basico + e.IMP_HRS_X + entries.BONO_OTRO + e.IMP_DOMING + e.ANTIGUEDAD + entries.BONO_OTROS;
    return e;
}

Contributions contributionsOf(Money ganado, std::int64_t category, const Parameters& parameters) {
    const auto contribution = [&](Percent rate) { return roundToCents(percentOf(ganado, rate)); };

    Contributions c;
    if (rateApplies(pl_codig::L_Cta_IV, category)) c.CTA_IV = contribution(parameters.L_Cta_IV);
    if (rateApplies(pl_codig::L_IMxRC, category)) c.IMXRC = contribution(parameters.L_IMxRC);
    c.COM_AFP = contribution(parameters.L_Com_AFP);
    c.ASA_BS = contribution(parameters.L_ASA);
    c.DLEY12_71 = c.CTA_IV + c.IMXRC + c.COM_AFP + c.ASA_BS;
    // Each rate takes the whole excess over its own threshold, and only the sum is rounded.
    c.ANS_BS = roundToCents(percentOf(excess(ganado, 13'000), parameters.L_ANS13) +
                            percentOf(excess(ganado, 25'000), parameters.L_ANS25) +
                            percentOf(excess(ganado, 35'000), parameters.L_ANS35));
    c.AFP = c.DLEY12_71 + c.ANS_BS;
    return c;
}

/// Where the sheet stops early its remaining columns are 0, and the balance in favour lapses.
RcIva rcIvaOf(Money netEarnings, const Employee& employee, Money form110,
              const Parameters& parameters, const Month& month) {
    const Money twoMinimumWages = roundToCents(2 * parameters.SalMinNa);

    RcIva t;
    t.SUELDO = roundToWhole(netEarnings);
    t.DOSMIN = std::min(t.SUELDO, twoMinimumWages);
    if (employee.isEventual) return t;  // the tax does not apply to them: nothing from C on

    t.IMPONIBLE = t.SUELDO - t.DOSMIN;
    if (t.IMPONIBLE == 0) return t;

    t.RCIVA_IMP = roundToCents(percentOf(t.IMPONIBLE, parameters.L_IVA));
    t.FORMULARIO = form110;
    t.RCIVA_S2MN = roundToCents(percentOf(twoMinimumWages, parameters.L_IVA));
    if (t.FORMULARIO == 0 && t.RCIVA_S2MN > t.RCIVA_IMP) {
        t.RCIVA_S2MN = t.RCIVA_IMP;  // on its own, this credit cancels the tax and no more
        return t;
    }

    const Money credits = t.FORMULARIO + t.RCIVA_S2MN;
    t.FISCO = excess(t.RCIVA_IMP, credits);
    t.CONTRIB = excess(credits, t.RCIVA_IMP);

    t.ANTERIOR = employee.SALDO_ANT;
    t.ACTUALIZ = roundToCents(t.ANTERIOR * month.UFV_FIN / month.UFV_INI - t.ANTERIOR);
    t.TOTAL = t.ANTERIOR + t.ACTUALIZ;
    t.FAVOR = t.CONTRIB + t.TOTAL;

    t.UTILIZADO = t.FISCO == 0 ? 0 : std::min(t.FISCO, t.FAVOR);
    t.IVA = excess(t.FISCO, t.FAVOR);
    t.SIGUIENTE = excess(t.FAVOR, t.FISCO);
    return t;
}

}  // namespace

Money overtimePay(Money basico, Decimal hours) {
    return roundToCents(basico / daysPaidPerMonth / hoursPaidPerDay * hours * 2);
}

Line lineOf(const Employee& employee, const Entries& entries, const Parameters& parameters,
            const Month& month) {
    const Earnings earnings = earningsOf(employee, entries, parameters, month.lastDay);
    const Money ganado = earnings.GANADO;

    Contributions contributions = contributionsOf(ganado, employee.CHK_FPC_2X, parameters);
    const RcIva tax =
        rcIvaOf(ganado - contributions.AFP, employee, entries.FORMULARIO, parameters, month);
    // The other contributions of a temporary employee, and SUELDO, stay on the line as computed.
    if (employee.isEventual) contributions.ASA_BS = contributions.ANS_BS = contributions.AFP = 0;

    const Money deductions = contributions.AFP + tax.IVA + entries.OTROD + entries.OTROSD;
    return {.earnings = earnings,
            .contributions = contributions,
            .tax = tax,
            .DESCUENTOS = deductions,
            .LIQUIDO = ganado - deductions,
            .IMP_CSALUD = roundToCents(percentOf(ganado, healthFundRate))};
}

}  // namespace xud::payroll
