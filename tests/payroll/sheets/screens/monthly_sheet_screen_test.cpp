#include "payroll/sheets/screens/monthly_sheets.h"
#include "platform/reports/printer.h"
#include "platform/values/number_format.h"
#include "tests/payroll/sheets/screens/computed_month.h"

namespace xud {
namespace {

using namespace record;
using ::testing::AllOf;
using ::testing::EndsWith;
using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

constexpr int printColumn = 3;
constexpr int titleColumn = 4;

const std::vector<Field> salaryColumns = {BASICO,     ANTIGUEDAD, IMP_HRS_X,  BONO_OTRO, IMP_DOMING,
                                          BONO_OTROS, GANADO,     DLEY12_71,  ANS_BS,    IVA,
                                          OTROD,      OTROSD,     DESCUENTOS, LIQUIDO};
const std::vector<Field> taxColumns = {SUELDO,     DOSMIN, IMPONIBLE, RCIVA_IMP, FORMULARIO,
                                       RCIVA_S2MN, FISCO,  CONTRIB,   ANTERIOR,  ACTUALIZ,
                                       TOTAL,      FAVOR,  UTILIZADO, IVA,       SIGUIENTE};
const std::vector<Field> fundColumns = {IMP_COL21, IMP_COL22, IMP_COL23, IMP_COL24,
                                        IMP_COL26, CTA_IV,    IMXRC,     COM_AFP,
                                        ASA_BS,    ANS_BS,    AFP};

/// The sums of those fields as a line of a sheet has them.
std::string figures(Rows rows, const std::vector<Field>& columns) {
    for (Row& row : rows) {
        if (row[TIPO_PLAN] == 2) row.clear({CTA_IV, IMXRC, COM_AFP, DLEY12_71});
    }
    std::string line;
    for (const Field& field : columns) line += ' ' + amountFormat(sumOf(rows, field));
    return line;
}

class MonthlySheetScreenTest : public ComputedMonthTest {
protected:
    void openWithEverythingTicked() {
        open("pl_planilla");
        clerk.choose("cmb_mes_pla", march);
        clerk.click("Chk_Todo");
        clerk.clickCell("Grid1", 0, titleColumn);
    }
    PrintedText print(int sheetType, int month = march) {
        clerk.choose("cmb_mes_pla", month);
        if (month != march) clerk.dismiss();
        clerk.choose("OPG_Planilla", sheetType);
        clerk.click("Cmd_Imprimir");
        return printToPdf(clerk);
    }
    Message refusal() {
        clerk.click("Cmd_Imprimir");
        return clerk.dismiss();
    }
};

TEST_F(MonthlySheetScreenTest, RefusesInOrder) {
    const std::string chooseMonth = "Seleccione el mes para la impresion ";
    open("pl_planilla");
    EXPECT_EQ(
        clerk.caption(),
        "Reporte Mensual de la Planilla de Sueldos        PERIODO  :01/01/2024  -  31/12/2024");
    clerk.press("Tab");
    EXPECT_EQ(clerk.dismiss(), (Message{chooseMonth, "Mes", Icon::information}));
    EXPECT_EQ(refusal(), (Message{chooseMonth, "Mes"}));
    EXPECT_EQ(clerk.focus(), "cmb_mes_pla");

    clerk.choose("cmb_mes_pla", march);
    clerk.choose("OPG_Orientacion", 1);
    EXPECT_FALSE(clerk.isEnabled("OPG_MargenIzq") || clerk.isEnabled("OPG_MargenInf"));
    EXPECT_EQ(refusal(),
              (Message{"La opcion de Impresion VERTICAL ya no existe  ", "Impresion Vertical"}));
    clerk.press("Space");
    EXPECT_TRUE(clerk.isEnabled("OPG_MargenIzq") && clerk.isEnabled("OPG_MargenInf"));

    EXPECT_EQ(refusal(),
              (Message{"Debe marcar el titulo del reporte ", "Titulo de Impresion", Icon::stop}));
    clerk.clickCell("Grid1", 0, titleColumn);
    clerk.clickCell("Grid1", 1, titleColumn);
    clerk.click("Chk_Todo");
    EXPECT_EQ(refusal(), (Message{"Debe marcar un solo titulo de reporte ", "Titulo de Impresion",
                                  Icon::stop}));
    clerk.click("Chk_Todo");
    EXPECT_EQ(refusal(), (Message{"Debe marcar division para el reporte ", "Reporte", Icon::stop}));

    clerk.clickCell("Grid1", 1, titleColumn);
    clerk.clickCell("Grid1", 1, printColumn);
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    clerk.click("Cmd_Imprimir");
    cancelPrint(clerk);
    EXPECT_EQ(refusal(), (Message{chooseMonth, "Mes"}));
    EXPECT_EQ(clerk.text("TxtNom_Mes") + clerk.text("TxtFe_Pago"), "MARZO31/03/2024");

    clerk.choose("cmb_mes_pla", 4);
    EXPECT_EQ(clerk.dismiss(), (Message{"NO FUE PROCESADO EL MES ", "Planilla no Procesada"}));
    clerk.click("Cmd_Salir");
    EXPECT_TRUE(isAtMenu());
}

TEST_F(MonthlySheetScreenTest, EachSheetCarriesItsEmployeesOnceAndTheTablesTotals) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    struct Sheet {
        const char* says;
        const std::vector<Field>& columns;
        std::vector<int> employees;
    };
    const Sheet sheets[] = {
        {"PLANILLA DE SUELDOS Y SALARIOS", salaryColumns, {3, 4, 2, 1}},
        {"anterior: 2.412250 · UFV al final del mes: 2.418375", taxColumns, {3, 4, 2, 1}},
        {"AFP PREVISION", fundColumns, {3, 4, 1}},
        {"AFP FUTURO", fundColumns, {2, 1}},
    };
    openWithEverythingTicked();
    int type = 0;
    for (const auto& [says, columns, employees] : sheets) {
        SCOPED_TRACE(says);
        const PrintedText sheet = print(++type);
        EXPECT_THAT(sheet.whole(), AllOf(HasSubstr(says), HasSubstr("AL MES DE MARZO DE 2024")));
        EXPECT_EQ(sheet.count("MAMANI"), std::ssize(employees));
        Rows printed;
        for (const int code : employees) {
            const Row& row = printed.emplace_back(monthRows(where(NUMERO, code)).at(0));
            EXPECT_THAT(sheet.lineWith(row[CNTDOCIDEN]),
                        AllOf(StartsWith(std::to_string(printed.size()) + ' '),
                              EndsWith(figures({row}, columns))));
        }
        EXPECT_EQ(sheet.lineWith("TOTAL GENERAL"), "TOTAL GENERAL" + figures(printed, columns));
        std::erase_if(printed, where(DIVISION, 2));
        EXPECT_EQ(sheet.lineWith("Subtotal PLANTA"), "Subtotal PLANTA" + figures(printed, columns));
    }
}

TEST_F(MonthlySheetScreenTest, TheTitleDivisionHeadsASheetOfTheTickedOnes) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    company.update(
        pl_divi::layout(), [](Row& row) { row.set(pl_divi::Razon_S, "ILLIMANI CENTRAL S.A."); },
        where(pl_divi::No_Divi, 2));
    company.update(empresas::recordLayout(), [](Row& row) {
        row.set(empresas::NOM_RESP, "JUAN VARGAS");
        row.set(empresas::CI, 2233445);
        row.set(empresas::LUG_EXP, "CB");
    });
    company.update(pl_emplm::layout(), [](Row& row) {
        row.set(FE_PAGO, Date(2024, 4, 5));
        if (row[NUMERO] == 4) row.set(DIVISION, 77);
    });
    open("pl_planilla");
    clerk.choose("cmb_mes_pla", march);
    clerk.clickCell("Grid1", 0, printColumn);
    clerk.clickCell("Grid1", 1, titleColumn);

    const PrintedText sheet = print(1);
    for (const char* text :
         {"ILLIMANI CENTRAL S.A.", "NIT: 1020304025", "01-231-0456", "AV. MONTES 768", "1 4000004",
          "2 4000002", "3 4000001", "La Paz, 5 de Abril 2024", "JUAN VARGAS 2233445 CB"}) {
        EXPECT_EQ(sheet.count(text), 1) << text;
    }
    EXPECT_EQ(sheet.count("ZAMBRANA"), 0);
}

TEST_F(MonthlySheetScreenTest, AnEmptyMonthPrintsItsHeadingAndZeros) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    open("pl_planilla");
    clerk.choose("cmb_mes_pla", 5);
    clerk.dismiss();
    clerk.click("Chk_Todo");
    clerk.clickCell("Grid1", 0, titleColumn);
    const PrintedText sheet = print(1, 5);
    EXPECT_THAT(sheet.lineWith("AL MES DE"), EndsWith("MAYO"));
    EXPECT_EQ(sheet.lineWith("TOTAL GENERAL"), "TOTAL GENERAL" + figures({}, salaryColumns));
    EXPECT_EQ(sheet.lineWith("La Paz"), "La Paz");
    EXPECT_EQ(sheet.count("Página 1 de 1"), 1);
}

TEST_F(MonthlySheetScreenTest, TheLongestNamesAndAmountsFitTheWidestMargins) {
    SKIP_THE_NATIVE_PRINTER_PROMPT();
    Rows rows(70, monthRows(where(NUMERO, 3)).at(0));
    int code = 5'000'000;
    for (Row& row : rows) {
        row.set(CNTDOCIDEN, std::to_string(++code));
        row.set(NOMBRE, "VILLARROEL MONTENEGRO MARIA DE LOS ANGELES XIMENA");
        row.set(CARGO, "RESPONSABLE NACIONAL DE SEGURIDAD Y MEDIO AMBIENTE");
        for (const Field& field : {BASICO, GANADO, LIQUIDO}) row.setValue(field, 999999999.99_dec);
        row.clear({ANTIGUEDAD, IMP_HRS_X, BONO_OTRO, BONO_OTROS});
    }
    company.append(pl_emplm::layout(), rows);
    openWithEverythingTicked();
    clerk.choose("OPG_MargenIzq", 8);
    clerk.choose("OPG_MargenInf", 4);
    const PrintedText sheet = print(1);

    for (const Row& row : monthRows()) EXPECT_EQ(sheet.count(row[CNTDOCIDEN]), 1);
    EXPECT_EQ(sheet.count("XIMENA"), 70);
    EXPECT_EQ(sheet.count(" 999,999,999.99"), 3 * 70);
    EXPECT_EQ(sheet.lineWith("TOTAL GENERAL"),
              "TOTAL GENERAL" + figures(monthRows(), salaryColumns));
    const std::vector<std::string>& pages = sheet.pages();
    ASSERT_GT(pages.size(), 2U);
    for (std::size_t page = 1; page <= pages.size(); ++page) {
        EXPECT_THAT(pages[page - 1],
                    AllOf(HasSubstr("(Expresado en Bolivianos)"), HasSubstr("Apellidos y nombres"),
                          HasSubstr("Página " + std::to_string(page) + " de " +
                                    std::to_string(pages.size()))));
    }
    EXPECT_THAT(pages[1], AllOf(HasSubstr("GERENCIA (continuación)"), Not(HasSubstr("FIRMA"))));
}

TEST_F(MonthlySheetScreenTest, EveryLayoutNameResolvesToItsMargins) {
    const auto marginsOf = [&](const std::string& name) {
        return clerk.look(
            [&] { return SheetReport::named(name, monthlySheets(), {}).addedMargins(); });
    };
    for (const std::string prefix : {"PL_PLANH", "PL_IVAH", "PL_AFPH"}) {
        for (const std::string code : {"00", "03", "06", "10", "20", "30", "40", "45"}) {
            for (const int digit : {1, 2, 3, 4}) {
                EXPECT_EQ(marginsOf(prefix + "_MI" + code + "_MB" + std::to_string(digit)),
                          QMarginsF(std::stoi(code), 0, 0, 10 * digit - 10));
            }
        }
    }
    for (const char* name : {"PL_PLANH_MI50_MB1", "PL_IVAH_MI00_MB5", "PL_PLANV_MI00_MB1"}) {
        EXPECT_THROW(marginsOf(name), Error) << name;
    }
}

TEST_F(MonthlySheetScreenTest, TheSignaturesNeverStandOnAPageWithoutAnEmployee) {
    const TempFolder folder;
    const Row row = monthRows(where(NUMERO, 1)).at(0);
    for (std::size_t count = 13; count <= 22; ++count) {
        clerk.look([&] {
            const SheetReport sheet = SheetReport::named("PL_PLANH_MI00_MB1", monthlySheets(),
                                                         {.rows = Rows(count, row)});
            report::writePdf(sheet, report::oficioLandscape(), folder, "hoja.pdf");
        });
        const PrintedText sheet(folder.pathOf("hoja.pdf"));
        EXPECT_THAT(sheet.pages().back(),
                    AllOf(HasSubstr("ARCE"), HasSubstr("TOTAL GENERAL"), HasSubstr("FIRMA")));
    }
}

}  // namespace
}  // namespace xud
