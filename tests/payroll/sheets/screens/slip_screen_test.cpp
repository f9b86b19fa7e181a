#include <QBuffer>
#include <QImage>

#include "tests/payroll/sheets/screens/computed_month.h"
#include "tests/support/outside_reader.h"
#include "tests/support/pattern_matchers.h"

namespace xud {
namespace {

using namespace record;
using ::testing::AllOf;
using ::testing::ElementsAre;
using ::testing::HasSubstr;

const std::string noMonth = "NO FUE PROCESADO EL MES ";
const std::string notProcessed = "Planilla no Procesada";

class SlipScreenTest : public ComputedMonthTest {
protected:
    void openMarch() {
        open("pl_papeleta");
        clerk.choose("cmb_mes_pla", march);
    }
    PrintedText slipOfLine(int line) {
        clerk.doubleClickCell("Grid1", line, 0);
        clerk.press("Alt+I");
        return printToPdf(clerk);
    }
};

TEST_F(SlipScreenTest, PrintsNothingWithoutALoadedMonth) {
    open("pl_papeleta");
    EXPECT_EQ(clerk.text("cmb_mes_pla") + '|' + clerk.focus(), "|Grid1");
    clerk.press("Alt+T");  // no month is shown, so none is said to be unprocessed
    EXPECT_EQ(clerk.dismiss(),
              (Message{"Seleccione el mes para la impresion ", "Mes", Icon::information}));
    EXPECT_EQ(clerk.focus(), "cmb_mes_pla");
    clerk.choose("cmb_mes_pla", 1);
    EXPECT_EQ(clerk.dismiss(), (Message{noMonth, notProcessed}));
    clerk.press("Alt+I");
    EXPECT_EQ(clerk.dismiss(), (Message{noMonth, notProcessed, Icon::information}));
    EXPECT_EQ(clerk.focus(), "cmb_mes_pla");

    clerk.choose("cmb_mes_pla", march);
    clerk.choose("cmb_mes_pla", 4);
    EXPECT_EQ(clerk.dismiss(), (Message{noMonth, notProcessed}));
    EXPECT_THAT(clerk.column("Grid1"), ElementsAre("3", "4", "2", "1"));
    EXPECT_EQ(clerk.text("TxtNom_Mes"), "MARZO");
    clerk.press("Alt+T");
    EXPECT_EQ(clerk.dismiss(), (Message{noMonth, notProcessed}));
    EXPECT_EQ(clerk.screen(), "pl_papeleta");
}

TEST_F(SlipScreenTest, APressOnAnEmptyListBringsOneMessage) {
    struct Slips {
        std::string screen;
        std::string list;
        Message chooseOne;
    };
    const Slips screens[] = {
        {"pl_papeleta",
         "cmb_mes_pla",
         {"Seleccione el mes para la impresion ", "Mes", Icon::information}},
        {"pl_papeletaag",
         "Cmb_Tipo_AG",
         {"Seleccione el tipo de aguinaldo ", "Tipo de Aguinaldo", Icon::information}},
    };
    const std::vector<std::function<void()>> presses = {
        [&] { clerk.click("Cmd_Todo"); },
        [&] { clerk.click("Cmd_Individual"); },
        [&] { clerk.press("Alt+T"); },
        [&] { clerk.press("Alt+I"); },
    };
    for (const auto& [screen, list, chooseOne] : screens) {
        SCOPED_TRACE(screen);
        open(screen);
        for (const auto& press : presses) {
            // After a refusal the list has the focus, and says so itself when it is left empty.
            clerk.press("Alt+T");
            EXPECT_EQ(clerk.dismiss(), chooseOne);
            ASSERT_EQ(clerk.focus(), list);
            press();
            EXPECT_EQ(clerk.dismiss(), chooseOne);
            EXPECT_EQ(clerk.screen(), screen);
        }
        clerk.press("Alt+S");
    }
}

TEST_F(SlipScreenTest, APickOutlastsAChangeOfMonthAndServesOnce) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    computeTestMonth(company, 4);
    openMarch();
    clerk.doubleClickCell("Grid1", 1, 0);
    clerk.doubleClickCell("Grid1", 2, 2);
    clerk.choose("cmb_mes_pla", 4);
    clerk.press("Alt+I");
    const PrintedText slip = printToPdf(clerk);
    EXPECT_THAT(slip.whole(), AllOf(HasSubstr("ROJAS"), HasSubstr("ABRIL DE 2024")));
    EXPECT_EQ(slip.count("PAPELETA DE PAGO"), 1);

    clerk.press("Alt+I");
    EXPECT_EQ(clerk.dismiss(), (Message{"Presione <<Doble Click>> en la COLUMNA CODIGO ",
                                        notProcessed, Icon::information}));
    clerk.type("\n");  // on the code column again
    clerk.press("Alt+I");
    EXPECT_EQ(clerk.screen(), "vista_previa");
}

TEST_F(SlipScreenTest, ASlipShowsEachLineWithItsRateAndOnlyWhatWasDeducted) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    openMarch();
    const std::pair<int, std::vector<const char*>> slips[] = {
        {0,
         {"TEXTILES ILLIMANI S.R.L.", "ZAMBRANA MAMANI ANA MARÍA 4000003 LP 3 31/03/2024",
          "Haber básico 30 días 24,000.00", "Bono de antigüedad 11.00 % 1,089.00",
          "Horas extra 10 horas 2,000.00", "Comisiones 120.00", "Otros bonos y pagos 35.00",
          "TOTAL GANADO 27,244.00", "vejez 10.00 % 2,724.40", "común 1.71 % 465.87",
          "Comisión AFP 0.50 % 136.22", "asegurado 0.50 % 136.22",
          "solidario 1.15 / 5.74 / 11.48 % 292.61", "RC-IVA retenido 13.00 % 1,167.32",
          "Multas 15.00", "Otros descuentos 40.00", "TOTAL DESCUENTOS 4,977.64", "Bs 22,266.36",
          "Son: Veinte y Dos Mil Doscientos Sesenta y Seis 36/100 Bolivianos"}},
        {1, {"común 0.00", "mes siguiente: Bs 1,166.51"}},
        {2, {"Salario dominical 4 domingos 600.00"}},
        {3, {"vejez 0.00", "Comisión AFP 0.00", "Otros descuentos 40.00", "DESCUENTOS 55.00"}},
    };
    for (const auto& [line, texts] : slips) {
        const PrintedText slip = slipOfLine(line);
        for (const char* text : texts) EXPECT_THAT(slip.whole(), HasSubstr(text));
    }
}

TEST_F(SlipScreenTest, TodoPrintsTwoToAPageWithTheLogoAndClosesEvenWhenCancelled) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    QImage logo(60, 30, QImage::Format_RGB32);
    logo.fill(Qt::darkBlue);
    QBuffer bitmap;
    logo.save(&bitmap, "BMP");
    company.update(cn_logo::layout(),
                   [&](Row& row) { row.set(cn_logo::LOGOX, bitmap.data().toStdString()); });
    const Rows before = monthRows();

    openMarch();
    clerk.press("Alt+T");
    const TempFolder folder;
    const Path file = folder.pathOf("papeletas.pdf");
    printToFile(clerk, file);
    EXPECT_TRUE(isAtMenu());
    EXPECT_THAT(PrintedText(file).pages(),
                ElementsAre(ContainsPattern("ZAMBRANA.*ROJAS"), ContainsPattern("QUISPE.*ARCE")));
    EXPECT_THAT(outputOf({"pdfimages", "-list", toText(file)}), ContainsPattern("image +60 +30"));
    EXPECT_EQ(monthRows(), before);

    openMarch();
    clerk.press("Alt+T");
    cancelPrint(clerk);
    EXPECT_TRUE(isAtMenu());
}

}  // namespace
}  // namespace xud
