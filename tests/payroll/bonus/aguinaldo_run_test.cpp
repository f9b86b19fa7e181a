#include "payroll/bonus/aguinaldo_run.h"

#include <gmock/gmock.h>

#include "payroll/bonus/tables.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/company/test_months.h"
#include "tests/support/faulty_file_system.h"
#include "tests/support/outside_reader.h"

namespace xud {
namespace {

using namespace record;
using namespace pl_planag;
using ::testing::ElementsAre;

Refusal run(const Context& context) {
    Table result(context.folder, layout(), Access::exclusive);
    return runAguinaldo(context, Table(context.folder, pl_emplm::layout()), result);
}

Row line(int code, int year, int month, Money earned) {
    return employee(code, {{ANIO, year}, {NO_MES, month}, {BASICO, earned}, {GANADO, earned}});
}

TEST(AguinaldoRun, TakesNovembersEmployeesIntoTheTableAndTheSpreadsheet) {
    const TestCompany company;
    company.addDivision(1, "PRODUCCIÓN", 2);
    company.addDivision(2, "GERENCIA", 1);
    company.append(pl_emple::layout(),
                   {employee(1, {{BASICO, 3000}}),
                    employee(2, {{FECHA, Date(2024, 10, 2)}}),  // under three months
                    employee(3, {{FECHA, Date(2024, 10, 2)}, {SW_SAL_D, 1}, {BASICO, 3600}}),
                    employee(4, {{DIVISION, 2}, {CNTDOCIDEN, "778899-1B"}, {SEGURO, "007"}})});
    closeTestMonths(company, {9, 10});
    computeTestMonth(company, 11, [](Row& entries) {
        if (entries[NUMERO] != 1) return;
        entries.setValue(NO_HRS_X, 12);  // 300.00
        entries.set(BONO_OTRO, 90);      // a commission: in the total, but no component
    });

    ASSERT_EQ(run(company.context()), std::nullopt);

    const Row first = company.rows(layout()).front();
    EXPECT_EQ(first[AGUINALDO], 3130);
    EXPECT_EQ(first[IMP_X_XD_N], 100);
    EXPECT_EQ(first[GANADO], 3100);
    EXPECT_EQ(first[DUODECIMAS], 3100);
    EXPECT_EQ(first[LIQUIDO], 0);
    EXPECT_EQ(first[FE_PAGO], Date(2024, 11, 30));

    const std::string sheet = python(R"(
import sys, xlrd
for row in xlrd.open_workbook(sys.argv[1]).sheet_by_index(0).get_rows():
    print('|'.join(str(xlrd.xldate_as_datetime(c.value, 0).date() if c.ctype == xlrd.XL_CELL_DATE
                       else c.value) for c in row)))",
                                     {toText(company.install().xls().pathOf("AGUINALDO.XLS"))});
    EXPECT_THAT(
        linesOf(sheet),
        ElementsAre("DIVISION|NOM_DIVI|NRO|NOMBRE|CARGO|CATEGORIA|SEGURO|CI|FECHA|GANADOSEP|"
                    "GANADOOCT|GANADONOV|PROMEDIO|NO_MESES|NO_DIAS|AGUINALDO",
                    "1.0|PRODUCCIÓN|2.0|PEÑA MAMANI ANA MARÍA|CONTADORA|1.0||4000001.0|"
                    "2023-01-01|3000.0|3000.0|3390.0|3130.0|12.0|0.0|3130.0",
                    "1.0|PRODUCCIÓN|3.0|PEÑA MAMANI ANA MARÍA|CONTADORA|1.0||4000003.0|"
                    "2024-10-02|3600.0|3600.0|3600.0|3600.0|2.0|30.0|900.0",
                    "2.0|GERENCIA|1.0|PEÑA MAMANI ANA MARÍA|CONTADORA|1.0|007|778899.0|"
                    "2023-01-01|5000.0|5000.0|5000.0|5000.0|12.0|0.0|5000.0"));
}

TEST(AguinaldoRun, AYearFromOctoberTakesSeptemberFromTheYearBefore) {
    const TestCompany company(2024, MINERA);
    company.append(pl_emplm::layout(),
                   {line(1, 2024, 10, 3000), line(1, 2024, 11, 3000), line(1, 2025, 9, 9000)});
    const Message noSeptember{"NO FUE PROCESADO LA PLANILLA DE SEPTIEMBRE ",
                              "Planilla no Procesada", Icon::stop};
    EXPECT_EQ(run(company.context()), noSeptember);

    const Folder previous = company.addYear(2023);
    EXPECT_EQ(run(company.context()), noSeptember);

    Table::create(previous, pl_emplm::layout(), {line(1, 2023, 11, 7000), line(1, 2024, 9, 2400)});
    const Table inUseThere(previous, pl_emplm::layout());
    EXPECT_EQ(run(company.context()), std::nullopt);
    EXPECT_EQ(company.rows(layout()).at(0)[AGUINALDO], 2800);
}

TEST(AguinaldoRun, ARefusedOrInterruptedRunLeavesTheLastResultWhole) {
    const TestCompany company;
    const Folder xls = company.install().xls();
    const Rows earlier = copyAs(layout(), {employee(7), employee(8)});
    const auto prepare = [&] {
        Table::create(company.folder(), layout(), earlier);
        xls.write("AGUINALDO.XLS", "earlier");
    };

    prepare();
    company.append(pl_emplm::layout(), {line(1, 2024, 9, 3000), line(1, 2024, 11, 3000)});
    EXPECT_EQ(run(company.context()).value().text, "NO FUE PROCESADO LA PLANILLA DE OCTUBRE ");
    EXPECT_EQ(company.rows(layout()), earlier);

    company.append(pl_emplm::layout(), {line(1, 2024, 10, 3000)});
    run(company.context());
    const Rows result = company.rows(layout());
    const std::string file = xls.read("AGUINALDO.XLS");

    for (const Fault fault : {Fault::once, Fault::diskFull, Fault::cutOff}) {
        const auto attempt = [&](FileSystem& system) {
            run({Folder(company.folder().path(), system), readCompanyRecord(company.folder())});
        };
        const auto check = [&](bool failed) {
            const Rows rows = Table(company.folder(), layout()).rowsBy(firstTag);
            const std::string found = xls.read("AGUINALDO.XLS");
            EXPECT_TRUE(rows == result || (failed && rows == earlier));
            EXPECT_TRUE(found == file || (failed && found == "earlier"));
        };
        EXPECT_GT(sweep(fault, prepare, attempt, check), 3);
    }
}

}  // namespace
}  // namespace xud
