#include "payroll/bonus/tables.h"
#include "payroll/employees/payroll_record.h"
#include "platform/system/clock.h"
#include "tests/support/payroll/payroll_screen_test.h"
#include "tests/support/screens/printing.h"
#include "tests/support/stand_in_office.h"

namespace xud {
namespace {

using namespace record;
using namespace pl_planag;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::EndsWith;
using ::testing::HasSubstr;

const Message notComputed{"NO FUE PROCESADO EL AGUINALDO ", "Planilla de Aguinaldos"};

class BonusPrintingTest : public PayrollScreenTest {
protected:
    BonusPrintingTest() : PayrollScreenTest(2017, INDUSTRIAL) {
        company.addDivision(1, "PLANTA", 1);
        company.addDivision(2, "VENTAS", 2);
    }

    /// ARCE, of PLANTA, worked the whole year; ROJAS, of VENTAS, 3 months and 15 days.
    void addBonus(int year, Date paid) {
        Rows rows = copyAs(layout(), {employee(1, {{AP_PATERNO, "ARCE"}, {NOM_DIVI, "PLANTA"}}),
                                      employee(2, {{AP_PATERNO, "ROJAS"}, {NOM_DIVI, "VENTAS"}})});
        for (Row& row : rows) {
            const bool isWholeYear = row[NUMERO] == 1;
            for (const WholeField& field : {NRO, DIVISION, NO_ORDEN}) row.set(field, row[NUMERO]);
            row.set(ANIO, year);
            row.set(FE_PAGO, paid);
            row.set(GANADOSEP, 2900);
            row.set(GANADOOCT, 3050);
            row.set(GANADONOV, 3350);
            row.set(PROMEDIO, 3100);
            row.set(NO_MESES, isWholeYear ? 12 : 3);
            row.set(NO_DIAS, isWholeYear ? 0 : 15);
            row.set(AGUINALDO, isWholeYear ? 3100 : 904.14_dec);
        }
        company.append(layout(), rows);
    }
    Message refusalOf(const std::string& date) {
        clerk.fill("TxtFe_Pago", date);
        clerk.click("Cmd_Imprimir");
        return clerk.dismiss();
    }
    PrintedText slips(int type) {
        open("pl_papeletaag");
        clerk.choose("Cmb_Tipo_AG", type);
        clerk.press("Alt+T");
        return printToPdf(clerk);
    }
};

TEST_F(BonusPrintingTest, TheSheetRefusesInOrder) {
    const std::string chooseType = "Seleccione el tipo de aguinaldo ";
    open("pl_planillaag");
    clerk.press("Tab");
    EXPECT_EQ(clerk.dismiss(), (Message{chooseType, "Tipo de Aguinaldo", Icon::information}));
    EXPECT_EQ(refusalOf(""), (Message{chooseType, "Aguinaldo"}));
    clerk.choose("Cmb_Tipo_AG", 1);
    EXPECT_EQ(clerk.dismiss(), notComputed);

    const Message outside{"La fecha no corresponde al periodo   01/04/2017  -  31/03/2018",
                          "Fecha de Impresion del Aguinaldo", Icon::stop};
    EXPECT_EQ(refusalOf(""), outside);
    EXPECT_EQ(refusalOf("20122018"), outside);
    EXPECT_EQ(
        refusalOf("20112017"),
        (Message{"El mes de pago del aguinaldo, no corresponde a DICIEMBRE ", "Mes", Icon::stop}));
    EXPECT_EQ(refusalOf("20122017"), (Message{"EL AGUINALDO NO FUE PROCESADO   ",
                                              "Planilla de Aguinaldo", Icon::information}));
    EXPECT_EQ(clerk.focus(), "TxtFe_Pago");
    EXPECT_THROW(company.rows(layout()), Error) << "the screen holds the table alone";
    clerk.click("Cmd_Salir");

    addBonus(2016, {2016, 11, 30});
    open("pl_planillaag");
    clerk.choose("Cmb_Tipo_AG", 1);
    EXPECT_EQ(clerk.text("TxtFe_Pago"), today().toString());
    EXPECT_EQ(refusalOf("20122017"),
              (Message{"El Aguinaldo no Corresponde a la gestion 2016", "Gestion", Icon::stop}));
    clerk.click("Cmd_Salir");
    EXPECT_EQ(company.rows(layout()).at(0)[FE_PAGO], Date(2016, 11, 30));
}

TEST_F(BonusPrintingTest, TheMinistrysWorkbookHasEveryRowWhateverIsChosen) {
    const StandInOffice office;
    open("pl_planillaag");
    clerk.press("Alt+E");
    EXPECT_EQ(clerk.dismiss().text, "EL AGUINALDO NO FUE PROCESADO   ");
    clerk.press("Alt+S");

    addBonus(2017, {2017, 11, 30});
    company.update(layout(), [](Row& row) {
        row.set(NO_ORDEN, 3 - row[NUMERO]);
        row.set(NO_MES_TRA, 3.5_dec);
        row.set(DUODECIMAS, 1904.17_dec);
    });
    open("pl_planillaag");
    clerk.press("Alt+E");
    EXPECT_EQ(clerk.dismiss().title, "EXPORTACION EN FORMATO EXCEL");

    const Path book = office.opened(1).front();
    EXPECT_EQ(cellsOf(book, 1, "f'{sheet.title} {cell.value}'").back(), "OVTPLA-A01 31");
    const auto headings = cellsOf(book, 2, "f'{cell.value} {cell.fill.fgColor.rgb}'");
    EXPECT_EQ(headings.at(13), "Sexo FFC5D9F1");
    EXPECT_EQ(headings.at(14), "Jubilado FF8DB4E2");
    EXPECT_EQ(headings.at(30), "Sucursal o ubicación adicional FFD9D9D9");
    EXPECT_THAT(cellsOf(book, 3, "repr(cell.value)"),
                ElementsAre("2", "'CI'", "'4000002'", "'LP'", "1", "None", "'ROJAS'", "'MAMANI'",
                            "None", "'ANA'", "'MARÍA'", "'BOLIVIA'", "'17/05/1990'", "'F'", "0",
                            "4", "'CONTADORA'", "'01/01/2023'", "1", "None", "5000", "0", "0", "0",
                            "0", "0", "0", "0", "3.5", "1904.17", "0"));
}

TEST_F(BonusPrintingTest, TheSheetGivesEverySlipItsPaymentDateEvenWhenCancelled) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    addBonus(2017, {2017, 11, 30});
    EXPECT_EQ(slips(1).count("30/11/2017"), 2);

    const auto preview = [&](int type, const std::string& date) {
        clerk.choose("Cmb_Tipo_AG", type);
        clerk.fill("TxtFe_Pago", date);
        clerk.click("Cmd_Imprimir");
    };
    open("pl_planillaag");
    clerk.choose("Cmb_Tipo_AG", 1);
    for (const auto& [row, column] : {std::pair(0, 3), {1, 3}, {0, 4}}) {
        clerk.clickCell("Grid1", row, column);
    }
    clerk.choose("OPG_MargenIzq", 8);
    preview(1, "18122017");
    const PrintedText whole = printToPdf(clerk);
    EXPECT_THAT(whole.whole(),
                AllOf(HasSubstr("PLANILLA DE AGUINALDO CORRESPONDIENTE A LA GESTION 2017"),
                      HasSubstr("La Paz, 18 de Diciembre 2017")));
    EXPECT_THAT(whole.lineWith("ROJAS"),
                EndsWith("2,900.00 3,050.00 3,350.00 3,100.00 3 15 904.14"));
    EXPECT_THAT(whole.lineWith("TOTAL GENERAL"), EndsWith("6,200.00 4,004.14"));

    clerk.clickCell("Grid1", 0, 3);
    preview(2, "19122017");
    const PrintedText part = printToPdf(clerk);
    EXPECT_THAT(part.whole(), AllOf(HasSubstr("PLANILLA DE AGUINALDO ESFUERZO POR BOLIVIA"),
                                    HasSubstr("1 4000002")));
    EXPECT_EQ(part.count("ARCE"), 0);

    preview(1, "20122017");
    cancelPrint(clerk);
    clerk.click("Cmd_Salir");
    const PrintedText december = slips(1);
    EXPECT_EQ(december.count("20/12/2017"), 2);
    EXPECT_EQ(december.count("Diciembre"), 2);
}

TEST_F(BonusPrintingTest, ASlipShowsHowTheAmountCameAbout) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    addBonus(2017, {2017, 12, 20});
    const PrintedText both = slips(2);
    for (const char* text :
         {"ESFUERZO POR BOLIVIA", "Septiembre 2,900.00", "PROMEDIO 3,100.00", "12 meses 3,100.00",
          "Son: Tres Mil Cien 00/100", "3 meses × 258.33 774.99", "15 días × 8.61 129.15",
          "Son: Novecientos Cuatro 14/100", "Bs 904.14"}) {
        EXPECT_THAT(both.whole(), HasSubstr(text));
    }
}

TEST_F(BonusPrintingTest, NoSlipPrintsWithoutAPaymentDate) {
    addBonus(2017, {});
    open("pl_papeletaag");
    clerk.choose("Cmb_Tipo_AG", 1);
    EXPECT_EQ(clerk.dismiss(), notComputed);
    clerk.press("Alt+T");
    EXPECT_EQ(clerk.dismiss(), (Message{"NO FUE PROCESADO EL MES ", "Planilla no Procesada"}));
    EXPECT_EQ(clerk.focus(), "Cmb_Tipo_AG");
}

}  // namespace
}  // namespace xud
