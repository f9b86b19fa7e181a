#include "payroll/core/tables.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace empresas;

class CompanyScreen : public PayrollScreenTest {
protected:
    CompanyScreen() : PayrollScreenTest(2024, INDUSTRIAL) {}

    Row stored() const { return readCompanyRecord(company.folder()); }
};

TEST_F(CompanyScreen, SavesBothTablesAndEndsTheRun) {
    Row expected = stored();
    open("cn_empre");
    EXPECT_EQ(clerk.text("spnAnio") + ' ' + clerk.text("cmbPeriodo"), "2024 Abril   - Marzo");
    clerk.type(" \nCALLE 1 \n228\n555\n \n01-2\nANA PEÑA\nGERENTE\n\n4567\n");
    clerk.choose("cmbTipoDoc", 4);
    clerk.choose("cmbExtension", 3);
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.notice(), "Ingrese Nombre de la Empresa");
    clerk.fill("txtNombre", " PEÑA S.A.");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.notice(), "Ingrese Nombre de la Ciudad");
    EXPECT_EQ(stored(), expected);

    clerk.fill("txtCiudad", "Oruro");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().title, "Edición de datos Empresa o Intitución");
    EXPECT_EQ(window->exitStatus(), 0);

    const std::pair<Field, Value> changes[] = {
        {EMPRESA, "PEÑA S.A."}, {RAZON_S, "PEÑA S.A."},
        {DIRECCION, "CALLE 1"}, {DIR, "CALLE 1"},
        {NO_TELF, 228},         {NO_RUC, 555},
        {CIUDAD, "Oruro"},      {PAIS, "BOLIVIA"},
        {PTRONAL, "01-2"},      {NO_CNS, "01-2"},
        {NOM_RESP, "ANA PEÑA"}, {TIT_RESP, "GERENTE"},
        {NO_TIPODOC, 4},        {CI, 4567},
        {LUG_EXP, "SC"},        {TIPO_DOC, "Carnet de extranjero"},
    };
    for (const auto& [field, value] : changes) expected.setValue(field, value);
    EXPECT_EQ(stored(), expected);
    EXPECT_EQ(company.rows(cn_codig::layout()).at(0)[cn_codig::NIT], 555);
}

TEST_F(CompanyScreen, ShowsTheStoredListsAndStoresTheTenthPlaceAsABlank) {
    company.update(recordLayout(), [](Row& row) {
        row.set(NO_TIPODOC, 3);
        row.set(LUG_EXP, "CH");
    });
    open("cn_empre");
    EXPECT_EQ(clerk.text("cmbTipoDoc") + ' ' + clerk.text("cmbExtension"), "3-Pasaporte CH");
    clerk.choose("cmbExtension", 10);
    clerk.press("Alt+A");
    clerk.dismiss();
    EXPECT_EQ(stored()[LUG_EXP], "");
}

}  // namespace
}  // namespace xud
