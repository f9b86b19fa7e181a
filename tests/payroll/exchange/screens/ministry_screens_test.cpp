#include "payroll/exchange/tables.h"
#include "tests/support/payroll/payroll_screen_test.h"
#include "tests/support/stand_in_office.h"

namespace xud {
namespace {

using namespace record;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::StartsWith;

constexpr int documentColumn = 2;

Message stop(const char* text) {
    return {text, "Exportar a EXCEL", Icon::stop};
}

const Message tooEarly = stop("ERROR!!! Hantes de enero/2018 tiene otro formato");

/// A fiscal year on both sides of the change of layout, with December and January closed.
class MinistryScreens : public PayrollScreenTest {
protected:
    MinistryScreens() : PayrollScreenTest(2017, INDUSTRIAL) {
        company.addDivision(1, "CENTRAL", 1);
        Rows rows;
        for (const auto& [month, year] : {std::pair{12, 2017}, {1, 2018}}) {
            for (const int code : {1, 2}) {
                rows.push_back(employee(code, {{NRO, 3 - code},
                                               {NO_MES, month},
                                               {ANIO, year},
                                               {PROCESADO, "S"},
                                               {FECHA, Date(2015, 1, 1)},
                                               {NUA_CUA, "123"},
                                               {NO_HRS_X, (code - 1) * 2},
                                               {GANADO, 5200},
                                               {LIQUIDO, 4500}}));
            }
        }
        company.append(pl_emplm::layout(), rows);
    }

    std::string period() const {
        return clerk.text("TxtNo_Mes") + ' ' + clerk.text("TxtNom_Mes") + ' ' +
               clerk.text("TxtNo_Anio");
    }

    /// The rows of the workbook that "Exportar" hands over.
    std::string exportedRows() {
        clerk.press("Alt+E");
        EXPECT_EQ(clerk.dismiss().title, "EXPORTACION EN FORMATO EXCEL");
        EXPECT_EQ(clerk.notice(), "");
        ++exports;
        return cellsOf(office.opened(exports).at(exports - 1), 1, "sheet.dimensions").at(0);
    }

    StandInOffice office;
    std::size_t exports = 0;
};

TEST_F(MinistryScreens, TheEarlierLayoutExportsOnlyMonthsBefore2018) {
    open("pl_trixls");
    EXPECT_EQ(
        clerk.caption(),
        "Reporte Mensual de la Planilla de Sueldos        PERIODO  :01/04/2017  -  31/03/2018");
    EXPECT_EQ(clerk.focus(), "Grid1");
    EXPECT_EQ(period(), "0  0");
    EXPECT_EQ(exportedRows(), "A1:AR1");

    clerk.choose("CMB_Periodo", 12);
    EXPECT_THAT(clerk.column("Grid1", documentColumn), ElementsAre("4000002", "4000001"));
    EXPECT_THAT(clerk.column("Grid1", 27), ElementsAre("5,000.00", "5,000.00"));
    EXPECT_EQ(exportedRows(), "A1:AR3");

    clerk.choose("CMB_Periodo", 1);
    EXPECT_EQ(period(), "1 ENERO 2018");
    clerk.click("CmdExportar");
    EXPECT_EQ(clerk.dismiss(), stop("ERROR!!! A partir de enero/2018 tiene otro formato"));

    clerk.press("Alt+S");
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(company.rows(pl_gen_pxls::layout(), where(ANIO, 2018)).size(), 2U);
}

TEST_F(MinistryScreens, TheLaterLayoutExportsOnlyMonthsFrom2018) {
    open("pl_mesxls");
    clerk.press("Alt+E");
    EXPECT_EQ(clerk.dismiss(), tooEarly);

    clerk.choose("CMB_Periodo", 1);
    EXPECT_THAT(clerk.column("Grid1", 29), ElementsAre("2.00", ""));
    EXPECT_EQ(exportedRows(), "A1:AT3");

    clerk.choose("CMB_Periodo", 2);
    EXPECT_EQ(clerk.dismiss(),
              (Message{"NO FUE PROCESADO EL MES (con Cierre) ", "Planilla no Procesada"}));
    EXPECT_THAT(clerk.column("Grid1"), IsEmpty());
    EXPECT_EQ(period(), "1 ENERO 2018");
    EXPECT_EQ(exportedRows(), "A1:AT1");

    office.uninstall();
    clerk.press("Alt+E");
    EXPECT_EQ(clerk.dismiss(),
              stop("No se puede procesar el archivo porque no tiene la aplicación\n"
                   "Microsoft Excel instalada en su computador."));
    EXPECT_EQ(clerk.screen(), "pl_mesxls");
}

TEST_F(MinistryScreens, ServeOneUserAtATime) {
    for (const auto& [screen, table] :
         {std::pair{"pl_trixls", &pl_gen_pxls::layout()}, {"pl_mesxls", &pl_gen_pxlsm::layout()}}) {
        const Table elsewhere(company.folder(), *table, Access::exclusive);
        open(screen);
        EXPECT_THAT(clerk.dismiss().text, HasSubstr(table->name() + ".DBF está en uso"));
        EXPECT_TRUE(isAtMenu());
    }
}

TEST_F(MinistryScreens, ACorrectionNeedsAMonthFrom2018APickAndAYes) {
    open("pl_mesxls");
    clerk.press("Alt+M");
    EXPECT_EQ(clerk.dismiss(), stop("ERROR!!! Debe seleccionar planilla "));
    clerk.choose("CMB_Periodo", 1);
    clerk.press("Alt+M");
    EXPECT_THAT(clerk.dismiss().text, StartsWith("Marque con DOBLE CLICK"));

    clerk.choose("CMB_Periodo", 12);
    clerk.doubleClickCell("Grid1", 0, documentColumn);
    clerk.press("Alt+M");
    EXPECT_EQ(clerk.dismiss(), tooEarly);

    clerk.choose("CMB_Periodo", 1);
    clerk.press("Alt+M");
    EXPECT_EQ(
        clerk.answer(Answer::no),
        (Message{"DATOS DEL EMPLEADO \n\n"
                 "Número de documento de identidad :  4000002\n"
                 "Apellido paterno                 :  PEÑA\n"
                 "Apellido materno                 :  MAMANI\n"
                 "Nombre(s)                        :  ANA MARÍA\n\n"
                 "Desea modificar  ?",
                 "MODIFICAR LOS DATOS DEL EMPLEADO  del MES (Cerrado)ENERO", Icon::question}));
    EXPECT_EQ(clerk.dismiss(), (Message{"NO fueron modificado los datos ", "Modificacion de datos",
                                        Icon::information}));
}

TEST_F(MinistryScreens, ACorrectionIsOfferedTheRowThatWasPicked) {
    // The first employee in the table has a document that begins with the other's, or a passport.
    for (const char* first : {"4000002B", "E1234567"}) {
        company.update(
            pl_emplm::layout(), [&](Row& row) { row.set(CNTDOCIDEN, first); }, where(NUMERO, 1));
        open("pl_mesxls");
        clerk.choose("CMB_Periodo", 1);
        for (const auto& [line, document] : {std::pair{0, "4000002"}, {1, first}}) {
            clerk.doubleClickCell("Grid1", line, documentColumn);
            clerk.press("Alt+M");
            EXPECT_THAT(clerk.answer(Answer::no).text,
                        HasSubstr("identidad :  " + std::string(document) + "\n"));
            clerk.dismiss();
        }
        clerk.press("Alt+S");
    }

    open("pl_mesxls");
    clerk.choose("CMB_Periodo", 1);
    clerk.doubleClickCell("Grid1", 1, documentColumn);
    clerk.press("Alt+M");
    clerk.answer(Answer::yes);
    clerk.fill("TxtAP_PATERNO", "QUISPE");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().text, "Datos del Empleado Modificado");
    const Rows corrected = company.rows(pl_emplm::layout(), where(AP_PATERNO, "QUISPE"));
    ASSERT_EQ(corrected.size(), 1U);
    EXPECT_EQ(corrected[0][CNTDOCIDEN], "E1234567");
    EXPECT_EQ(corrected[0][NO_MES], 1);
}

TEST_F(MinistryScreens, ACorrectionChangesTheIdentityOfOneRowAndNoAmount) {
    const Rows before = company.rows(pl_emplm::layout());
    open("pl_mesxls");
    clerk.choose("CMB_Periodo", 1);
    clerk.doubleClickCell("Grid1", 0, documentColumn);
    clerk.press("Alt+M");
    clerk.answer(Answer::yes);
    clerk.fill("TxtAP_PATERNO", "QUISPE");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().text, "Datos del Empleado Modificado");

    EXPECT_THAT(clerk.column("Grid1", 5), ElementsAre("QUISPE", "PEÑA"));
    EXPECT_THAT(clerk.column("Grid1", 43), ElementsAre("520.00", "520.00"));
    const Rows after = company.rows(pl_emplm::layout());
    ASSERT_EQ(after.size(), 4U);
    for (const int untouched : {0, 1, 2}) EXPECT_TRUE(after[untouched] == before[untouched]);
    for (const Field& field : fields()) {
        if (field.decimals() == 0) continue;
        EXPECT_EQ(after[3].number(field), before[3].number(field)) << field.name();
    }
}

}  // namespace
}  // namespace xud
