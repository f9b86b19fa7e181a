/*
 * Sets up, in a temporary folder, an installation with one company and the tables of a fiscal
 * year, and gives tests short calls to read and change those tables. The constructor makes the
 * folders and tables; after that `rows`, `append` and `update` each open the table they are given
 * anew in `folder_`, so what one call writes reaches the next through the files. `addDivision` and
 * `openMonth` are built on these. `employee` touches no file: it makes a row, which a test then
 * passes to `append`.
 */
#include "tests/support/company/test_company.h"

#include <stdexcept>

#include "common/passwords.h"
#include "installer/template_folder.h"
#include "payroll/core/month_status.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"

namespace xud {

// Handed to `writeLocked` as its `Waiting`: by throwing, it turns a held lock into a failure at
// once instead of another try.
void neverWaits() {
    throw std::logic_error("had to wait for a lock that nobody should hold");
}

// Members are initialised in the order the class declares them, and `addYear` reads `install_` and
// `type_`, so `folder_` has to stay declared after both.
TestCompany::TestCompany(int startYear, FiscalYearType type)
    : install_(drive_.sub(InstallTree::rootName).make()), type_(type), folder_(addYear(startYear)) {
    install_.xls().make();
}

// Leaves `folder_` as it is: after a second year is added, `rows`, `append` and `update` still
// work on the year given to the constructor. The new year is reached through the folder returned.
Folder TestCompany::addYear(int startYear) const {
    const std::string name = std::to_string(startYear);
    Folder year = install_.root().sub("01-EMPRE").make().sub(name).make();
    // The scrambled form, since hashing is slow on purpose.
    writeTemplateTables(year, {scrambledForm(testPassword), scrambledForm(testPassword)});

    using namespace empresas;
    // INICIO and FINAL take their months, and FECHA_INI and FECHA_FIN their dates, from this one
    // pair, so the four agree for any `type_`.
    const auto [first, last] = FiscalYear::of(startYear, type_);
    Table::create(year, recordLayout(),
                  {rowOf(recordLayout(), {{DIR1, InstallTree::rootName},
                                          {SDIR1, "01-EMPRE"},
                                          {SDIR2, name},
                                          {COD_EMP, "01"},
                                          {DIR_FILES, InstallTree::templateName},
                                          {EMPRESA, "TEXTILES ILLIMANI S.R.L."},
                                          {RAZON_S, "TEXTILES ILLIMANI S.R.L."},
                                          {CIUDAD, "La Paz"},
                                          {PAIS, "Bolivia"},
                                          {NO_RUC, 1020304025},
                                          {GESTION, name},
                                          {INICIO, first.month()},
                                          {FINAL, last.month()},
                                          {FECHA_INI, first},
                                          {FECHA_FIN, last},
                                          {EMP_DELE, false}})});
    return year;
}

Rows TestCompany::rows(const Layout& table, const RowFilter& filter) const {
    return Table(folder_, table).rows(filter);
}

void TestCompany::append(const Layout& table, const Rows& rows) const {
    Table open(folder_, table);
    writeLocked(open, neverWaits, [&] { open.append(rows); });
}

void TestCompany::update(const Layout& table, const RowChange& change,
                         const RowFilter& filter) const {
    Table open(folder_, table);
    writeLocked(open, neverWaits, [&] { open.update(filter, change); });
}

void TestCompany::addDivision(int code, const std::string& name, int printOrder) const {
    using namespace pl_divi;
    append(layout(), {rowOf(layout(), {{No_Divi, code},
                                       {Nom_Divi, name},
                                       {No_Orden, printOrder},
                                       {Razon_S, "TEXTILES ILLIMANI S.R.L."},
                                       {No_NIT, 1020304025},
                                       {RActividad, "INDUSTRIA TEXTIL"},
                                       {Direccion, "AV. MONTES 768"},
                                       {NoPatronal, "01-231-0456"},
                                       {Telfs, "2281234"}})});
}

void TestCompany::openMonth(int month) const {
    // The order of the two tests matters when `month` is already open: the first closes it and the
    // second opens it again. With month 2 open, `openMonth(3)` closes 2 and opens 3; other months
    // keep their status.
    update(pl_ctrlm::layout(), [&](Row& row) {
        if (statusOf(row) == status::open) row.set(pl_ctrlm::PROCESADO, status::closed);
        if (row[pl_ctrlm::NO_MES] == month) row.set(pl_ctrlm::PROCESADO, status::open);
    });
}

Row employee(int code, std::initializer_list<std::pair<Field, Value>> changes) {
    using namespace record;
    // The document number follows from the code, "4000007" for employee 7, so that different codes
    // get different documents.
    Row row = rowOf(pl_emple::layout(), {{NUMERO, code},
                                         {TIPO_PLAN, 1},
                                         {DIVISION, 1},
                                         {CATEGORIA, 1},
                                         {AP_PATERNO, "PEÑA"},
                                         {AP_MATERNO, "MAMANI"},
                                         {NOMBRES, "ANA MARÍA"},
                                         {TDOCIDEN, "CI"},
                                         {CNTDOCIDEN, std::to_string(4'000'000 + code)},
                                         {LUG_EXP, "LP"},
                                         {FE_NAC, Date(1990, 5, 17)},
                                         {SEXO, "F"},
                                         {NOM_SEXO, "Femenino"},
                                         {PAISNACION, "BOLIVIA"},
                                         {CARGO, "CONTADORA"},
                                         {FECHA, Date(2023, 1, 1)},
                                         {NO_MODCONT, 1},
                                         {TCONTRATO, 1},
                                         {NO_CLABOR, 4},
                                         {APORTAFPSN, 1},
                                         {NO_CSALUD, 1},
                                         {NO_AFP, 1},
                                         {NOM_AFP, "AFP Previsión"},
                                         {CHK_FPC_2X, 21},
                                         {CLAVE, 1},
                                         {BASICO, 5000}});
    // Applied in the order given, so a field named twice keeps its last value. The derived fields
    // come after this: `{BASICO, 3000}` alone makes `TBASICO` 3000 as well.
    for (const auto& [field, value] : changes) row.setValue(field, value);
    // Zero counts as not given, so a `TBASICO` of 0 among the changes is replaced too.
    if (row[TBASICO] == 0) row.set(TBASICO, row[BASICO]);
    // With the default names this gives "PEÑA MAMANI ANA MARÍA".
    if (row[NOMBRE].empty()) {
        row.set(NOMBRE, trimmed(row[AP_PATERNO] + ' ' + row[AP_MATERNO] + ' ' + row[NOMBRES]));
    }
    return row;
}

}  // namespace xud
