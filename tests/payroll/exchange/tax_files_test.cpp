#include "payroll/exchange/tax_files.h"

#include <gmock/gmock.h>

#include "payroll/exchange/tables.h"
#include "tests/support/company/test_company.h"
#include "tests/support/faulty_file_system.h"

namespace xud {
namespace {

using namespace record;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

/// Adds an employee together with a row of March 2024.
void hire(const TestCompany& company, Row row) {
    company.append(pl_emple::layout(), {row});
    row.set(ANIO, 2024);
    if (row[NO_MES] == 0) row.set(NO_MES, 3);
    company.append(pl_emplm::layout(), {row});
}

TEST(TaxFiles, RcIvaFileDeclaresPermanentEmployeesFrom7000InWholeBolivianos) {
    const TestCompany company;
    for (const Row& row : {
             employee(9, {{GANADO, 7000}}),
             employee(2, {{GANADO, 6999.99_dec}}),
             employee(3, {{GANADO, 9000}, {TIPO_PLAN, 2}}),
             employee(4, {{GANADO, 9000}, {NO_MES, 4}}),
             employee(5, {{GANADO, 7000.50_dec},
                          {FORMULARIO, 1200.49_dec},
                          {IVA, 0.50_dec},
                          {CNTDOCIDEN, "123456789012-1B"}}),
             employee(6, {{GANADO, 12345.49_dec}, {SIGUIENTE, 99.50_dec}, {CNTDOCIDEN, "AB123"}}),
         }) {
        hire(company, row);
    }
    const TempFolder destination;
    destination.write("RC_IVA_032024_1020304025.TXT", std::string(500, 'x'));
    const TaxFiles files(company.folder());
    files.writeRcIvaFile(3, destination);
    files.writeRcIvaFile(12, destination);

    EXPECT_EQ(destination.read("RC_IVA_032024_1020304025.TXT"),
              "1020304025|2024|3|4000009|7000|0|0|0\r\n"
              "1020304025|2024|3|123456789012|7001|1200|1|0\r\n"
              "1020304025|2024|3|0|12345|0|0|100\r\n");
    EXPECT_EQ(destination.read("RC_IVA_122024_1020304025.TXT"), "");
}

TEST(TaxFiles, RcIvaFileIsNamedAfterTheCalendarYearOfItsMonth) {
    const TestCompany company(2018, MINERA);
    const TempFolder destination;
    for (const int month : {3, 9, 10})
        TaxFiles(company.folder()).writeRcIvaFile(month, destination);
    EXPECT_THAT(destination.files(),
                ElementsAre("RC_IVA_032019_1020304025.TXT", "RC_IVA_092019_1020304025.TXT",
                            "RC_IVA_102018_1020304025.TXT"));
}

TEST(TaxFiles, DependentsFileListsAndMarksThePermanentEmployeesWhoWerePaid) {
    const TestCompany company;
    for (const Row& row : {
             employee(7, {{GANADO, 1}}),
             employee(2, {{GANADO, 0}, {MARCA, 1}}),
             employee(3, {{GANADO, 9000}, {TIPO_PLAN, 2}}),
             employee(4, {{GANADO, 9000}, {NO_MES, 4}}),
             employee(5, {{GANADO, 1},
                          {TDOCIDEN, "PASAPORTE"},
                          {CNTDOCIDEN, "0555X"},
                          {LUG_EXP, ""},
                          {AP_PATERNO, " A|B"},
                          {DOMICILIO, "C. 1\r\nZ. SUR|"}}),
             employee(6, {{GANADO, 1}, {DOMICILIO, std::string(49, 'x') + "Ñyyy"}}),
         }) {
        hire(company, row);
    }
    company.append(pl_emplm::layout(), {employee(8, {{GANADO, 1}, {NO_MES, 3}})});  // has left
    TaxFiles(company.folder()).writeDependentsFile(3);

    EXPECT_EQ(company.folder().sub("IMPORTAR").read("DEPENDIE.TXT"),
              "CI|4000007|LP|PE\321A|MAMANI|PE\321A MAMANI ANA MAR\315A|Direccion|1020304025\r\n"
              "PAS|555||A B|MAMANI|A B MAMANI ANA MAR\315A|C. 1 Z. SUR|1020304025\r\n"
              "CI|4000006|LP|PE\321A|MAMANI|PE\321A MAMANI ANA MAR\315A|" +
                  std::string(49, 'x') + "\321|1020304025\r\n");
    std::string marks;
    for (const Row& row : company.rows(pl_emple::layout())) {
        marks += std::to_string(row[MARCA]);
        EXPECT_EQ(row[CI], 0);
    }
    EXPECT_EQ(marks, "100011");
    EXPECT_THAT(company.folder().files("EXP_DEP*"), IsEmpty());
}

TEST(TaxFiles, AFailureLeavesTheEarlierFileOrTheWholeNewOne) {
    const TestCompany company;
    hire(company, employee(1, {{GANADO, 1}}));
    TaxFiles(company.folder()).writeDependentsFile(3);
    const Folder importar = company.folder().sub("IMPORTAR");
    const std::string whole = importar.read("DEPENDIE.TXT");

    const int struck = sweep(
        Fault::diskFull, [&] { importar.write("DEPENDIE.TXT", "earlier"); },
        [&](FileSystem& system) {
            TaxFiles(Folder(company.folder().path(), system)).writeDependentsFile(3);
        },
        [&](bool failed) {
            const std::string found = importar.read("DEPENDIE.TXT");
            EXPECT_TRUE(found == whole || (failed && found == "earlier")) << found;
        });
    EXPECT_GT(struck, 0);
}

}  // namespace
}  // namespace xud
