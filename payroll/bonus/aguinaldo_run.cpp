#include "payroll/bonus/aguinaldo_run.h"

#include <algorithm>
#include <unordered_map>

#include "common/lock_retry.h"
#include "payroll/bonus/aguinaldo.h"
#include "payroll/bonus/tables.h"
#include "payroll/employees/employee_list.h"
#include "payroll/employees/identity.h"
#include "payroll/employees/payroll_record.h"
#include "platform/workbook/xls_file.h"

namespace xud {

using namespace record;
using namespace pl_planag;

namespace {

constexpr int september = 9;
constexpr int november = 11;

constexpr std::array<MoneyField, 10> components = {BASICO,     ANTIGUEDAD, BONO_PROD,  SFRONTERA,
                                                   IMP_HRS_X,  IMP_HRS_XD, IMP_HRS_RN, IMP_DOMING,
                                                   IMP_D_TRAB, BONO_OTROS};

constexpr std::array<MoneyField, 3> monthlyTotals = {GANADOSEP, GANADOOCT, GANADONOV};

/// What belongs to November alone, and has no meaning in a row of the aguinaldo.
constexpr auto novemberValues = std::to_array<Field>(
    {DIAS,     NO_DOMING, NO_D_TRAB,  NO_HRS_X,  NO_HRS_RN,  NO_HRS_XD,  HORAS,  TBASICO, AFP,
     IVA,      OTROSD,    DESCUENTOS, LIQUIDO,   ASA_BS,     ANS_BS,     CTA_IV, IMXRC,   COM_AFP,
     SUELDO,   DOSMIN,    IMPONIBLE,  RCIVA_IMP, RCIVA_S2MN, FORMULARIO, FISCO,  CONTRIB, ANTERIOR,
     ACTUALIZ, TOTAL,     FAVOR,      UTILIZADO, SIGUIENTE,  SALDO_ANT,  CNS,    FUTURO,  PREVISION,
     FCF,      FOPEBA,    FONVI,      UFV_INI,   UFV_FIN});

/// The payroll lines of September to November of one calendar year.
struct Quarter {
    std::array<std::unordered_map<std::int64_t, BonusEarnings>, 3> earnings;  // by employee
    Rows novemberRows;

    void read(const Table& months, int year, int firstMonth, int lastMonth) {
        months.scan([&](const Row& row) {
            const std::int64_t month = row[NO_MES];
            if (month < firstMonth || month > lastMonth || row[ANIO] != year) return;
            BonusEarnings earned{row[GANADO]};
            std::ranges::transform(components, earned.components.begin(),
                                   [&](const MoneyField& field) { return row[field]; });
            earnings.at(month - september).try_emplace(row[NUMERO], earned);
            if (month == november) novemberRows.emplace_back(layout(), row);
        });
    }

    BonusMonths monthsOf(std::int64_t employee) const {
        BonusMonths months;
        for (std::size_t i = 0; i < months.size(); ++i) {
            const auto found = earnings[i].find(employee);
            if (found != earnings[i].end()) months[i] = found->second;
        }
        return months;
    }
};

Quarter readQuarter(const Context& context, const Table& months, int year) {
    Quarter quarter;
    quarter.read(months, year, september, november);
    if (!context.year.contains(Date(year, september, 30))) {
        const Folder previous =
            previousYearFolder(context.install, readCompanyRecord(context.folder));
        if (Table::exists(previous, pl_emplm::layout().name())) {
            quarter.read(Table(previous, pl_emplm::layout(), Access::readOnly), year, september,
                         september);
        }
    }
    return quarter;
}

void store(Row& row, const BonusMonths& months, const Aguinaldo& bonus) {
    row.clear(novemberValues);
    row.set(HRS_X_DIA, 8);
    for (std::size_t i = 0; i < months.size(); ++i) row.set(monthlyTotals[i], months[i].total);
    for (std::size_t i = 0; i < components.size(); ++i) {
        row.set(components[i], bonus.average.components[i]);
    }
    row.set(IMP_X_XD_N, row[IMP_HRS_X] + row[IMP_HRS_XD] + row[IMP_HRS_RN]);
    row.set(IMP_SD_DT, row[IMP_DOMING] + row[IMP_D_TRAB]);
    row.set(GANADO, bonus.componentsTotal);
    row.set(PROMEDIO, bonus.average.total);
    row.set(NO_MESES, bonus.service.months);
    row.set(NO_DIAS, bonus.service.days);
    row.set(NO_MES_TRA, bonus.monthsWorked);
    row.set(AGUINALDO, bonus.amount);
    row.set(DUODECIMAS, bonus.twelfths);
}

/// In November's order, numbered in the order of printing.
Rows bonusRowsOf(Quarter quarter, int year) {
    Rows rows;
    for (Row& row : quarter.novemberRows) {
        const BonusMonths months = quarter.monthsOf(row[NUMERO]);
        const std::optional<Aguinaldo> earned = aguinaldoOf(months, row[FECHA], year);
        const Aguinaldo bonus = earned.value_or(Aguinaldo{});
        if (!qualifies(bonus.service, row[SW_SAL_D] == 1)) continue;
        store(row, earned ? months : BonusMonths{}, bonus);
        rows.push_back(std::move(row));
    }
    numberInPrintOrder(rows);
    return rows;
}

void writeSpreadsheet(const Folder& xls, Rows rows) {
    std::ranges::for_each(rows, fillIdentityDocument);
    xls.write("AGUINALDO.XLS",
              xlsFileOf("AGUINALDO",
                        {DIVISION, NOM_DIVI, NRO, NOMBRE, CARGO, CATEGORIA, SEGURO, CI, FECHA,
                         GANADOSEP, GANADOOCT, GANADONOV, PROMEDIO, NO_MESES, NO_DIAS, AGUINALDO},
                        rows));
}

}  // namespace

Refusal runAguinaldo(const Context& context, const Table& months, Table& result) {
    const int year = context.year.fecha_inie.year();
    Quarter quarter = readQuarter(context, months, year);
    for (int month = september; month <= november; ++month) {
        if (!quarter.earnings.at(month - september).empty()) continue;
        return Message{"NO FUE PROCESADO LA PLANILLA DE " + upper(MES_LITERAL(month)) + " ",
                       "Planilla no Procesada", Icon::stop};
    }

    Rows rows = bonusRowsOf(std::move(quarter), year);
    writeAlone(result, [&] {
        result.clear();
        result.append(rows);
    });
    writeSpreadsheet(context.install.xls(), std::move(rows));
    return {};
}

}  // namespace xud
