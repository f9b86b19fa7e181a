/*
 * Feeds employees and parameters built in memory to computeMonth and compares single fields of the
 * lines that come back. A case gives only the fields that differ from one standard employee and
 * one standard set of parameters, and check computes it on its own. The expected amounts are
 * literals, so a change of rate or rounding shows even as a cent. The last test takes several
 * employees together, for the numbering and for what stays in the employee's own row.
 */
#include "payroll/monthly/month_rows.h"

#include <gmock/gmock.h>

#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/company/test_company.h"

namespace xud {
namespace {

using namespace record;
using namespace pl_codig;
using Values = std::vector<std::pair<Field, Value>>;

const MonthHeader february{{Date(2023, 2, 28), 2, 2.01_dec}, Date(2023, 3, 2)};

/// Two minimum wages are 4,000, and the credit on them is 520.
Row parameters() {
    return rowOf(pl_codig::layout(), {{SalMinNa, 2000},
                                      {SW_BANTIG, 3},
                                      {L_Cta_IV, 10},
                                      {L_IMxRC, 1.71_dec},
                                      {L_Com_AFP, 0.5_dec},
                                      {L_ASA, 0.5_dec},
                                      {L_ANS13, 1},
                                      {L_ANS25, 5},
                                      {L_ANS35, 10},
                                      {L_IVA, 13}});
}

ComputedMonth computed(const Rows& employees, const Row& rates, const Rows& divisions = {}) {
    return computeMonth(employees, rates, divisions, february, [](const Row&) {});
}

struct Case {
    Values given;  ///< Fields of the employee or of the parameters.
    Values expected;
};

void check(const std::vector<Case>& cases) {
    int number = 0;
    for (const auto& [given, expected] : cases) {
        ++number;
        Row someone = employee(1);
        Row rates = parameters();
        // A field that the parameters have goes to them and any other to the employee, so a case
        // needs no mark for its target.
        for (const auto& [field, value] : given) {
            (rates.has(field) ? rates : someone).setValue(field, value);
        }
        const Row line = computed({someone}, rates).lines.at(0);
        for (const auto& [field, value] : expected) {
            EXPECT_EQ(line.value(field), value) << field.name() << " of case " << number;
        }
    }
}

Date daysAgo(int days) {
    return february.lastDay.plusDays(-days);
}

TEST(Computation, SeniorityRisesOnceTheRoundedYearsPassEachStep) {
    // Percentage of the step below, which the day before the rise must still give.
    int below = 0;
    for (const auto& [years, percent] :
         {std::pair(2, 5), {5, 11}, {8, 18}, {11, 26}, {15, 34}, {20, 42}, {25, 50}}) {
        SCOPED_TRACE(years);
        // Years are days over 365, rounded to two decimals, and have to exceed the step: 731 days
        // are 2.00 and give 0, 732 are 2.01 and give 5 percent.
        check({{{{FECHA, daysAgo(years * 365 + 1)}}, {{POR_BANTIG, below}}},
               {{{FECHA, daysAgo(years * 365 + 2)}}, {{POR_BANTIG, percent}}}});
        below = percent;
    }
}

TEST(Computation, Earnings) {
    const Date sixYears = daysAgo(6 * 365);
    // Six years give 11 percent: 660 of three minimum wages, 880 of four, and 550 of the BASICO of
    // 5,000. Overtime pays double the hour of a month of 30 days with 8 hours, so 3,000 / 240 x 2
    // x 10 is 250. A Sunday is worth 5,000 / 26 and four make 769.23, but without SW_SAL_D their
    // number is set to 0.
    check({
        {{{FECHA, sixYears}, {BASICO, 0}}, {{ANTIGUEDAD, 660}, {GANADO, 660}}},
        {{{FECHA, sixYears}, {SW_BANTIG, 4}}, {{ANTIGUEDAD, 880}}},
        {{{FECHA, sixYears}, {SW_BANTIG, 5}}, {{ANTIGUEDAD, 550}}},
        {{{FECHA, sixYears}, {SW_BANTIG, 0}}, {{ANTIGUEDAD, 550}}},
        {{{FECHA, Date()}}, {{ANTIGUEDAD, 0}}},
        {{{FECHA, daysAgo(-4000)}}, {{ANTIGUEDAD, 0}}},
        {{{BASICO, 3000}, {NO_HRS_X, 10}}, {{IMP_HRS_X, 250}, {GANADO, 3250}}},
        {{{BASICO, 2362.20_dec}, {NO_HRS_X, 3}}, {{IMP_HRS_X, 59.06_dec}}},  // exactly 59.055
        {{{NO_DOMING, 4}, {SW_SAL_D, 1}}, {{IMP_DOMING, 769.23_dec}, {GANADO, 5769.23_dec}}},
        {{{NO_DOMING, 4}}, {{NO_DOMING, 0}, {IMP_DOMING, 0}}},
        {{{BONO_OTRO, 100}, {BONO_OTROS, 20}, {BONO_PROD, 7}, {FE_RETIRO, daysAgo(40)}},
         {{GANADO, 5120}, {BONO_PROD, 0}, {IMP_CSALUD, 512}}},
    });
}

TEST(Computation, Contributions) {
    // On 5,000 the parts are 500, 85.50, 25 and 25, together 635.50. CHK_FPC_2X at 22 leaves out
    // the 85.50, at 23 the 500 and at 24 both. ANS_BS adds 1 percent above 13,000, 5 above 25,000
    // and 10 above 35,000, so 30,000 gives 170 + 250. For 35,000.04 the terms are 220.0004,
    // 500.002 and 0.004, and only rounding after the sum gives 720.01.
    check({
        {{},
         {{CTA_IV, 500},
          {IMXRC, 85.50_dec},
          {COM_AFP, 25},
          {ASA_BS, 25},
          {AFP, 635.50_dec},
          {PREVISION, 635.50_dec},
          {FUTURO, 0},
          {IMP_COL21, 5000},
          {IMP_COL26, 5000}}},
        {{{NO_AFP, 0}, {CHK_FPC_2X, 0}}, {{FUTURO, 635.50_dec}, {PREVISION, 0}, {IMP_COL26, 0}}},
        {{{CHK_FPC_2X, 22}}, {{AFP, 550}, {IMP_COL21, 0}, {IMP_COL22, 5000}}},
        {{{CHK_FPC_2X, 23}}, {{AFP, 135.50_dec}, {IMP_COL23, 5000}}},
        {{{CHK_FPC_2X, 24}, {BASICO, 15000}}, {{AFP, 170}, {DLEY12_71, 150}, {IMP_COL24, 15000}}},
        {{{BASICO, 13000}}, {{ANS_BS, 0}}},
        {{{BASICO, 15000}}, {{ANS_BS, 20}}},
        {{{BASICO, 17000}}, {{ANS_BS, 40}}},
        {{{BASICO, 20000}}, {{ANS_BS, 70}}},
        {{{BASICO, 30000}}, {{ANS_BS, 420}}},
        {{{BASICO, 35000.04_dec}}, {{ANS_BS, 720.01_dec}}},  // no term alone reaches half a cent
    });
}

TEST(Computation, RcIva) {
    // Earnings of 10,000 leave 8,729, a tax of 614.77 and, after the credit, 94.77 to pay.
    check({
        {{{BASICO, 10000}, {OTROD, 5}, {OTROSD, 10}},
         {{SUELDO, 8729},
          {DOSMIN, 4000},
          {IMPONIBLE, 4729},
          {RCIVA_IMP, 614.77_dec},
          {RCIVA_S2MN, 520},
          {IVA, 94.77_dec},
          {DESCUENTOS, 1380.77_dec},
          {LIQUIDO, 8619.23_dec}}},
        {{{BASICO, 10000}, {FORMULARIO, 64.77_dec}, {SALDO_ANT, 100}},
         {{FISCO, 30},
          {CONTRIB, 0},
          {ANTERIOR, 100},
          {ACTUALIZ, 0.5_dec},
          {TOTAL, 100.5_dec},
          {FAVOR, 100.5_dec},
          {UTILIZADO, 30},
          {IVA, 0},
          {SIGUIENTE, 70.5_dec}}},
        {{{BASICO, 10000}, {SALDO_ANT, 94.30_dec}},
         {{UTILIZADO, 94.77_dec}, {IVA, 0}, {SIGUIENTE, 0}}},
        {{{BASICO, 10000}, {SALDO_ANT, 20}}, {{UTILIZADO, 20.10_dec}, {IVA, 74.67_dec}}},
        {{{BASICO, 10000}, {FORMULARIO, 200}, {SALDO_ANT, 100}},
         {{CONTRIB, 105.23_dec}, {UTILIZADO, 0}, {SIGUIENTE, 205.73_dec}}},
        // Nothing is taxable.
        {{{BASICO, 4000}, {FORMULARIO, 200}, {SALDO_ANT, 100}},
         {{SUELDO, 3492}, {DOSMIN, 3492}, {FORMULARIO, 0}, {RCIVA_S2MN, 0}, {SIGUIENTE, 0}}},
        // The credit on two minimum wages exceeds the tax, and then just equals it.
        {{{SALDO_ANT, 100}},
         {{SUELDO, 4365}, {RCIVA_S2MN, 47.45_dec}, {CONTRIB, 0}, {ANTERIOR, 0}, {SIGUIENTE, 0}}},
        {{{BASICO, 9165}, {SALDO_ANT, 100}}, {{RCIVA_IMP, 520}, {SIGUIENTE, 100.5_dec}}},
        {{{BASICO, 20000}, {TIPO_PLAN, 2}, {SALDO_ANT, 100}, {FORMULARIO, 9}, {OTROD, 5}},
         {{CTA_IV, 2000},
          {DLEY12_71, 2542},
          {ASA_BS, 0},
          {ANS_BS, 0},
          {AFP, 0},
          {PREVISION, 0},
          {SUELDO, 17388},
          {DOSMIN, 4000},
          {IMPONIBLE, 0},
          {RCIVA_IMP, 0},
          {FORMULARIO, 0},
          {SIGUIENTE, 0},
          {LIQUIDO, 19995}}},
    });
}

TEST(Computation, NumbersTheLinesAndLeavesOnlyEarningsWithTheEmployee) {
    using namespace pl_divi;
    const Rows divisions = {
        rowOf(pl_divi::layout(), {{No_Divi, 1}, {Nom_Divi, " VENTAS"}, {No_Orden, 10}}),
        rowOf(pl_divi::layout(), {{No_Divi, 2}, {Nom_Divi, "PLANTA"}, {No_Orden, 9}})};
    const auto [employees, lines] =
        computed({employee(5, {{CATEGORIA, 10}, {BASICO, 3000}, {FORMULARIO, 80}, {IVA, 1}}),
                  employee(4, {{CATEGORIA, 2}}), employee(3, {{CATEGORIA, 2}}),
                  employee(2, {{DIVISION, 2}, {CATEGORIA, 50}}), employee(1, {{DIVISION, 7}})},
                 parameters(), divisions);

    // Numbers go by No_Orden, 9 before 10, then by CATEGORIA, and employees who tie keep the order
    // given, 4 before 3. The lines themselves stay in the order of the employees. Division 7 is
    // not in the table, so employee 1 gets no name and the first number.
    std::vector<std::string> order;
    for (const Row& line : lines) {
        order.push_back(std::to_string(line[NRO]) + ':' + std::to_string(line[NUMERO]) +
                        line[NOM_DIVI]);
    }
    EXPECT_THAT(order,
                testing::ElementsAre("5:5VENTAS", "3:4VENTAS", "4:3VENTAS", "2:2PLANTA", "1:1"));
    EXPECT_EQ(lines[0][DIAS_COTIZ], 28);
    EXPECT_EQ(lines[0][DEPTO], "La Paz");

    // The IVA of 1 is overwritten with 0, but the typed FORMULARIO of 80 stays, although 3,000
    // leaves nothing taxable.
    for (const auto& [field, value] : Values{{GANADO, 3000},
                                             {FORMULARIO, 80},
                                             {IVA, 0},
                                             {AFP, 0},
                                             {NO_ORDEN, 0},
                                             {ANIO, 2023},
                                             {NO_MES, 2},
                                             {PROCESADO, "P"},
                                             {UFV_FIN, 2.01_dec},
                                             {FE_PAGO, february.FE_PAGO}}) {
        EXPECT_EQ(employees[0].value(field), value) << field.name();
    }
}

}  // namespace
}  // namespace xud
