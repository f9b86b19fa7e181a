/*
 * Plays a clerk at the screens that open a year, edit balances, run a month and close it, and
 * checks both the messages shown and what is stored. The company's year goes from April 2023 to
 * March 2024. The longest test carries one employee through the twelve months, where a month
 * starts from the balance and UFV that the close before it left. Other tests change the tables
 * behind an open screen or take away tables that it needs.
 */
#include "platform/system/clock.h"
#include "platform/tables/filled_row.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_months.h"
#include "tests/support/outside_reader.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace record;
using testing::ElementsAre;

const Message closeFailed{"ERROR! en el cierre del mes ", "Error de datos"};

class CycleScreens : public PayrollScreenTest {
protected:
    CycleScreens() : PayrollScreenTest(2023, INDUSTRIAL) {}

    CycleState state() const { return CycleState(company.folder()); }
    Message confirmClose() {
        clerk.click("Cmd_Ok");
        clerk.answer(Answer::yes);
        return clerk.dismiss();
    }
};

TEST_F(CycleScreens, AYearFromAprilToMarchAgreesWithFiguresWorkedOutApart) {
    // The months build on one another, so a wrong balance also shows in the rows after it. With no
    // earnings typed, GANADO is 15,368.55 in April and 15,962.55 in October, as five years of
    // service pass in September and the percentage on 9,900 goes from 5 to 11. In October the UFV
    // falls, so ACTUALIZ is -0.67 on 2,229.05. In December the balance is used up and 447.82 of
    // IVA remain.
    const struct {
        int month;
        const char* ufv;
        const char* typed;     // overtime, commissions, Sundays, form 110, fines
        const char* expected;  // GANADO, AFP, ACTUALIZ, IVA, SIGUIENTE, LIQUIDO
    } year[] = {
        {4, "2.426113", "0 0 0 950 0", "15368.55 1980.58 0.72 0.00 1338.65 13387.97"},
        {5, "2.430958", "12 0 4 310.55 0", "19144.15 2503.88 2.67 0.00 1204.67 16640.27"},
        {6, "2.436204", "0 1875.40 2 0 150", "18388.07 2399.09 2.60 0.00 844.70 15838.98"},
        {7, "2.441777", "7 0 0 2400 0", "16236.17 2100.84 1.93 0.00 3125.08 14135.33"},
        {8, "2.447001", "0 0 5 0 0", "18228.85 2377.01 6.69 0.00 2787.01 15851.84"},
        {9, "2.452839", "33 640.15 1 120.10 75.50", "21264.99 2797.82 6.65 0.00 2229.05 18391.67"},
        {10, "2.452100", "0 0 0 1999.99 0", "15962.55 2062.91 -0.67 0.00 4137.37 13899.64"},
        {11, "2.463415", "0 0 3 505 0", "17678.73 2300.77 19.09 0.00 4378.32 15377.96"},
        {12, "2.470062", "99 34500 4 0 0", "65021.47 14606.18 11.81 447.82 0.00 49967.47"},
        {1, "2.476390", "0 0 0 1100 0", "15962.55 2062.91 0.00 0.00 1009.00 13899.64"},
        {2, "2.481247", "1 0.01 0 800 20", "16086.51 2080.08 1.98 0.00 1706.20 13986.43"},
        {3, "2.488888", "5 0 2 650.25 0", "17726.40 2307.37 5.25 0.00 2073.23 15419.03"},
    };
    company.append(
        pl_emple::layout(),
        {employee(1, {{BASICO, 14873.55_dec}, {FECHA, Date(2018, 9, 15)}, {SW_SAL_D, 1}})});
    open("pl_inic");
    clerk.choose("cmbNom_mes", 4);
    clerk.click("Cmd_Ok");
    EXPECT_EQ(clerk.dismiss(), (Message{"PLANILLA DE SUELDOS  INICIALIZADO ", "Inicialización"}));
    // April's balance is typed by hand because no close came before it: 412.37 x (2.426113 /
    // 2.42187 - 1) is the 0.72 expected as ACTUALIZ.
    open("pl_sal_a");
    clerk.type("412.37");
    clerk.click("CMD_Grabar");

    std::vector<std::string> expectedRows;
    for (const auto& [month, ufv, typed, expected] : year) {
        open("pl_pplanilla");
        // The UFV at the start is typed in April alone; after that the close has carried it over.
        if (month == 4) clerk.type("2.42187");
        clerk.fill("TxtUFV_FIN", ufv);
        const std::vector<std::string> figures = split(typed, ' ');
        auto figure = figures.begin();
        // Grid columns in the order of the figures in typed. The iterator moves on even where a 0
        // is left untyped, or the next figure would land in the wrong column.
        for (const int column : {5, 7, 9, 11, 12}) {
            clerk.clickCell("Grid1", 0, column);
            if (*figure != "0") clerk.type(*figure);
            ++figure;
        }
        clerk.press("Alt+P");
        clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
        ASSERT_EQ(clerk.dismiss().text, "Proceso de la Planilla Concluido");

        open("pl_cierre");
        ASSERT_EQ(confirmClose().text, "Se realizó el Proceso de Cierre de la Planilla de  " +
                                           upper(MES_LITERAL(month)));
        expectedRows.push_back(std::to_string(month) + (month < 4 ? "/2024 S " : "/2023 S ") +
                               expected);
    }
    EXPECT_EQ(state().statuses(), "SSSSSSSSSSSS");

    // Reads the table with dbfread and not with the program's own code, where an error shared by
    // writing and reading would stay hidden.
    const std::string stored = python(R"(
import dbfread, sys
for row in dbfread.DBF(sys.argv[1]):
    amounts = 'GANADO AFP ACTUALIZ IVA SIGUIENTE LIQUIDO'.split()
    print('%(NO_MES)d/%(ANIO)d %(PROCESADO)s' % row, *('%.2f' % row[name] for name in amounts))
)",
                                      {toText(company.folder().pathOf("PL_EMPLM.DBF"))});
    EXPECT_EQ(linesOf(stored), expectedRows);

    // With twelve months closed none is open: the screen warns, shows a UFV of 0.00, and its close
    // fails.
    open("pl_cierre");
    EXPECT_EQ(clerk.dismiss().text, "Advertencia!  No existe Mes Abierto para el Cierre del mes ");
    EXPECT_EQ(clerk.text("TxtUFV_FIN"), "0.00");
    EXPECT_EQ(confirmClose(), closeFailed);
}

TEST_F(CycleScreens, CloseShowsTheStatusesAndClosesOnlyTheMonthThatItNames) {
    company.append(pl_emple::layout(), {employee(1)});
    closeTestMonths(company, {4});
    computeTestMonth(company, 5);
    open("pl_cierre");
    EXPECT_EQ(clerk.text("Label2"), "MES A CERRAR  MAYO");
    EXPECT_EQ(clerk.text("TxtUFV_FIN"), testUfv(Date(2023, 5, 31)).toString());
    EXPECT_EQ(clerk.text("Check4"), "Procesado");
    EXPECT_EQ(clerk.text("Check5"), "Procesado (sin cierre)");
    EXPECT_EQ(clerk.text("Check6"), "No fué Procesado");
    EXPECT_TRUE(clerk.isTicked("Check5") && !clerk.isTicked("Check6"));

    clerk.click("Cmd_Ok");
    EXPECT_EQ(clerk.answer(Answer::no).text, "Desea Cerrar Realmente el mes  ?");
    EXPECT_EQ(state().statuses(), "NNNSPNNNNNNN");

    // May is closed behind the open screen. The screen was opened for May, so its close must fail
    // instead of closing June, which is now the open month.
    closeTestMonths(company, {5});
    EXPECT_EQ(confirmClose(), closeFailed);
    EXPECT_EQ(state().statuses(), "NNNSSPNNNNNN");
}

TEST_F(CycleScreens, CloseRefusesAMonthNotComputedAndChangesNothing) {
    company.append(pl_emple::layout(), {employee(1)});
    closeTestMonths(company, {4});
    open("pl_cierre");
    // The open month gets this label even without a run, so the refusal comes only when the close
    // is tried.
    EXPECT_EQ(clerk.text("Check5"), "Procesado (sin cierre)");
    const FolderState before(company.folder());

    EXPECT_EQ(confirmClose(), (Message{"NO FUE PROCESADA LA PLANILLA DE MAYO\n"
                                       "Ejecute <<Procesar Planilla>> antes del Cierre del mes ",
                                       "Planilla no Procesada", Icon::stop}));
    EXPECT_EQ(clerk.screen(), "pl_cierre");
    EXPECT_TRUE(FolderState(company.folder()) == before);
}

TEST_F(CycleScreens, OpeningAsksBeforeStartingOverAndNeedsThePreviousYear) {
    company.append(pl_emple::layout(), {employee(1)});
    computeTestMonth(company, 6);
    const FolderState before(company.folder());
    open("pl_inic");
    EXPECT_EQ(clerk.text("lblperiodo"), "PERIODO  :  01/04/2023  -  31/03/2024");
    EXPECT_EQ(clerk.text("cmbNom_mes"), MES_LITERAL(today().month()));
    EXPECT_EQ(clerk.text("txtfecha"), "31/03/2023");
    EXPECT_EQ(clerk.text("txtrutae_"), toText("/XUD-VOQV/01-EMPRE/2022/"));

    clerk.click("Cmd_Ok");
    EXPECT_EQ(clerk.answer(Answer::no).icon, Icon::question);
    // Choice 2 opens from the previous year. The month cannot be chosen then, and that 2022 does
    // not exist is told only after the clerk has agreed.
    clerk.choose("OpG_tipo_apertura", 2);
    EXPECT_FALSE(clerk.isEnabled("cmbNom_mes"));
    clerk.click("Cmd_Ok");
    clerk.answer(Answer::yes);
    EXPECT_EQ(clerk.dismiss().text, "ERROR!!! No Existe La Gestión.. 2022");
    clerk.click("Cmd_nOk");
    EXPECT_TRUE(isAtMenu());
    EXPECT_TRUE(FolderState(company.folder()) == before);
}

TEST_F(CycleScreens, OpeningNamesTheFirstMissingTableWhenAccepted) {
    constexpr auto title = "Inicialización de la Planilla de Sueldos";
    const struct {
        const char* erased = nullptr;
        Message refusal;
    } steps[] = {
        {"PL_EMPLE", {"ERROR!!! No Existe el archivo de Empleados", title, Icon::exclamation}},
        {"PL_EMPLM",
         {"ERROR!!! No Existe el archivo mensual de la Planilla de Sueldos", title,
          Icon::exclamation}},
        {"PL_CTRLM",
         {"ERROR!!! No Existe el archivo de control de la Planilla de Sueldos",
          "Inicialización de la Planilla de sueldos", Icon::exclamation}},
    };
    // Erased tables stay erased, so the second step lacks two and the third three, and the message
    // names the one erased last: the control table is looked for first, then the monthly one, then
    // the employees. The screen opens all the same and refuses at Cmd_Ok.
    for (const auto& [erased, refusal] : steps) {
        Table::erase(company.folder(), erased);
        open("pl_inic");
        ASSERT_EQ(clerk.screen(), "pl_inic") << erased;
        clerk.click("Cmd_Ok");
        EXPECT_EQ(clerk.dismiss(), refusal);
        clerk.click("Cmd_nOk");
        EXPECT_TRUE(isAtMenu());
    }
}

TEST_F(CycleScreens, BalanceEditorSortsSearchesAndWritesOnlyWhatWasChanged) {
    company.append(pl_emple::layout(),
                   {employee(1, {{NOMBRE, "ZAPATA PEÑA"}, {SALDO_ANT, 10}}),
                    employee(2, {{NOMBRE, "ARCE"}, {TIPO_PLAN, 2}, {SALDO_ANT, 20}}),
                    employee(3, {{NOMBRE, "LUNA"}})});
    open("pl_sal_a");
    EXPECT_THAT(clerk.column("Grid1", 1), ElementsAre("Permanente", "Eventual", "Permanente"));
    // The first click gives 3, 1, 2, the order of the balances none, 10 and 20; the second gives
    // 2, 3, 1, the order of the names ARCE, LUNA and ZAPATA.
    clerk.click("CMDORDER");
    EXPECT_THAT(clerk.column("Grid1", 0), ElementsAre("3", "1", "2"));
    clerk.click("CMDORDER");
    EXPECT_THAT(clerk.column("Grid1", 0), ElementsAre("2", "3", "1"));

    // The first line searches, whatever the case of the letters, and the second is typed as that
    // employee's balance: 1,500.50 + 20 is 1,520.50.
    clerk.fill("TxtBuscar", " peña\n1500.5\n");
    EXPECT_EQ(clerk.text("TxtTotal"), "1,520.50");

    // Changes all three balances, but the clerk typed over only that of employee 1, so the save
    // stops there. The grid then takes 99 for that row alone and adds up 20 + 99 = 119.
    company.update(pl_emple::layout(), [](Row& row) { row.set(SALDO_ANT, 99); });
    company.append(pl_emple::layout(), {employee(4)});
    const FolderState stored(company.folder());
    clerk.click("CMD_Grabar");
    EXPECT_EQ(clerk.dismiss(), changedMeanwhile("El empleado 1-ZAPATA PEÑA fue modificado",
                                                "Grabar", "Saldo a favor del dependiente"));
    EXPECT_TRUE(FolderState(company.folder()) == stored);
    EXPECT_THAT(clerk.column("Grid1", 3), ElementsAre("20.00", "", "99.00"));
    EXPECT_EQ(clerk.text("TxtTotal"), "119.00");

    clerk.fill("TxtBuscar", " peña\n1500.5\n");
    clerk.click("CMD_Grabar");
    EXPECT_THAT(clerk.notice(), testing::HasSubstr(" 4   NO FUE ENCONTRADO"));
    clerk.press("Space");
    EXPECT_TRUE(isAtMenu());
    EXPECT_EQ(state().employees[0][SALDO_ANT], 1500.5_dec);
    // The grid still showed 20 here. A row that the clerk left alone is not written, so the stored
    // 99 stays.
    EXPECT_EQ(state().employees[1][SALDO_ANT], 99);
}

}  // namespace
}  // namespace xud
