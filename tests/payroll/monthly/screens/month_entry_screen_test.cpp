#include "platform/tables/filled_row.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_months.h"
#include "tests/support/long_read.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace record;
using testing::ElementsAre;
using testing::HasSubstr;

enum Column { code, overtime = 5, overtimePay, commissions, monthSundays, sundays };

const Message noOpenMonth{"Advertencia!!!  No existe Mes Abierto para el Proceso Mensual ",
                          "Proceso Mensual ", Icon::stop};

/// March 2024, which has five Sundays, is the last month of the fiscal year.
class MonthEntryScreen : public PayrollScreenTest {
protected:
    MonthEntryScreen() : PayrollScreenTest(2023, INDUSTRIAL) {
        company.addDivision(1, "VENTAS", 2);
        company.addDivision(2, "PLANTA", 1);
        company.append(
            pl_emple::layout(),
            {employee(1, {{NOMBRE, "ZAPATA"}, {BASICO, 3000}}),
             employee(2, {{NOMBRE, "ARCE"}, {SW_SAL_D, 1}, {NO_TDOMING, 4}}),
             employee(3, {{NOMBRE, "LUNA"}, {SW_SAL_D, 1}, {DIVISION, 2}, {UFV_INI, 2.4_dec}})});
        company.openMonth(3);
    }

    void openWithUfvs() {
        open("pl_pplanilla");
        clerk.fill("TxtUFV_FIN", "2.41");
    }
    /// Those with which `computeTestMonth` computes March.
    void fillTestUfvs() {
        clerk.fill("TxtUFV_INI", testUfv(Date(2024, 2, 29)).toString(6));
        clerk.fill("TxtUFV_FIN", testUfv(Date(2024, 3, 31)).toString(6));
    }
    std::vector<std::string> cells(Column column) { return clerk.column("Grid1", column); }
    CycleState state() const { return CycleState(company.folder()); }
};

TEST_F(MonthEntryScreen, TakesColumnsOfFiguresAndStoresNothingOnCancel) {
    const FolderState before(company.folder());
    open("pl_pplanilla");
    EXPECT_EQ(clerk.text("TxtNom_Mes") + clerk.text("TxtNo_Anio"), "Marzo2024");
    EXPECT_EQ(clerk.text("TxtFe_Pago"), "31/03/2024");
    EXPECT_EQ(clerk.text("TxtUFV_INI"), "2.400000");
    EXPECT_EQ(clerk.text("TxtBasico"), "13,000.00");
    EXPECT_THAT(cells(code), ElementsAre("3", "1", "2"));
    EXPECT_THAT(cells(monthSundays), ElementsAre("5", "", "4"));

    clerk.type("\n\n\n\n10\n\n1.5\n20\n");
    EXPECT_THAT(cells(overtimePay), ElementsAre("", "250.00", ""));
    EXPECT_EQ(clerk.text("TxtImp_hrs_x"), "250.00");
    EXPECT_EQ(clerk.text("TxtBono_Otro"), "21.50");
    clerk.type("\n3\n3\n");
    EXPECT_THAT(cells(sundays), ElementsAre("3", "", ""));

    for (const auto& [order, first] :
         {std::pair("Nombre", "2"), {"Codigo", "1"}, {"Division", "3"}}) {
        clerk.click("CMDORDER");
        EXPECT_EQ(clerk.text("CMDORDER"), order);
        EXPECT_EQ(cells(code).front(), first);
    }
    EXPECT_THAT(cells(code), ElementsAre("3", "1", "2"));

    clerk.press("Alt+C");
    EXPECT_TRUE(isAtMenu());
    EXPECT_TRUE(FolderState(company.folder()) == before);
}

TEST_F(MonthEntryScreen, ChecksInOrderThenComputesWithTheCellStillBeingTyped) {
    computeTestMonth(company, 3);
    company.append(pl_emplm::layout(), {employee(9, {{NO_MES, 3}, {PROCESADO, "P"}})});
    open("pl_pplanilla");
    for (const char* box : {"TxtUFV_INI", "TxtUFV_FIN", "TxtFe_Pago"}) clerk.fill(box, "");
    const struct {
        const char* text;
        const char* focus;
        const char* typed;
    } refusals[] = {
        {" Registre UFV (Final mes anterior) ", "TxtUFV_INI", "2.4"},
        {"Registre UFV (Final  mes actual)", "TxtUFV_FIN", "2.5"},
        {"Registre la fecha de pago", "TxtFe_Pago", "01042024"},
        {"La fecha no corresponde al periodo   01/04/2023  -  31/03/2024", "TxtFe_Pago",
         "30032024100"},
        {"Existen Mas de 99 horas extras, Verifique los dias extras  ", "Grid1", "99"},
    };
    for (const auto& [text, focus, typed] : refusals) {
        clerk.press("Alt+P");
        EXPECT_EQ(clerk.dismiss().text, text);
        EXPECT_EQ(clerk.focus(), focus);
        clerk.type(typed);
    }
    clerk.click("CMD_Procesar");
    clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
    EXPECT_EQ(clerk.dismiss(),
              (Message{"Proceso de la Planilla Concluido", "Planilla de Sueldos"}));
    EXPECT_TRUE(isAtMenu());

    EXPECT_EQ(Table(company.folder(), pl_emplm::layout()).storedRowCount(), 3U);
    EXPECT_EQ(company.rows(pl_emplm::layout(), where(NRO, 1)).at(0)[IMP_HRS_X], 4125);
    EXPECT_EQ(state().lines[0][FE_PAGO], Date(2024, 3, 30));
    EXPECT_EQ(state().months[2][pl_ctrlm::NO_ANIO], 2024);
}

TEST_F(MonthEntryScreen, RefusesAMonthThatAnotherUserHasClosed) {
    openWithUfvs();
    closeTestMonths(company, {3});
    const FolderState closed(company.folder());
    clerk.press("Alt+P");
    EXPECT_EQ(clerk.dismiss(), noOpenMonth);
    EXPECT_TRUE(FolderState(company.folder()) == closed);
}

TEST_F(MonthEntryScreen, NamesAnEmployeeAddedMeanwhile) {
    openWithUfvs();
    company.append(pl_emple::layout(), {employee(14)});
    clerk.press("Alt+P");
    EXPECT_EQ(clerk.notice(),
              "CODIGO :          14   NO FUE ENCONTRADO... Presione una Tecla para Continuar ");
    clerk.press("Space");
    EXPECT_EQ(clerk.screen(), "pl_pplanilla");
}

TEST_F(MonthEntryScreen, NamesTheFileOfADamagedCodeAndDoesNotOpen) {
    company.append(pl_emple::layout(), {employee(4321)});
    const Folder& folder = company.folder();
    std::string bytes = folder.read("PL_EMPLE.DBF");
    bytes.replace(bytes.find("4321"), 4, "43X1");
    folder.write("PL_EMPLE.DBF", bytes);

    open("pl_pplanilla");
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("PL_EMPLE.DBF está dañada: el campo NUMERO"));
    EXPECT_TRUE(isAtMenu());
}

TEST_F(MonthEntryScreen, AnAmountTooWideNamesTheEmployeeAndKeepsRowsAndEntries) {
    company.update(
        pl_emple::layout(), [](Row& row) { row.set(BASICO, 999'999'999); }, where(NUMERO, 2));
    computeTestMonth(company, 3);
    const Rows lines = state().lines;
    open("pl_pplanilla");
    clerk.clickCell("Grid1", 2, commissions);
    clerk.type("5");
    clerk.press("Alt+P");
    clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
    EXPECT_THAT(clerk.dismiss().text, HasSubstr("2-ARCE"));
    EXPECT_TRUE(state().lines == lines);
    EXPECT_EQ(state().employees[1][BONO_OTRO], 5);
    EXPECT_TRUE(clerk.isEnabled("CMD_Procesar"));

    // What the failed run stored is the clerk's own, and taking it back lets the month through.
    clerk.clickCell("Grid1", 2, commissions);
    clerk.type("0");
    clerk.press("Alt+P");
    clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
    EXPECT_EQ(clerk.dismiss().text, "Proceso de la Planilla Concluido");
    EXPECT_EQ(state().employees[1][BONO_OTRO], 0);
}

TEST_F(MonthEntryScreen, RefusesToStoreEntriesOfAnEmployeeThatAnotherUserHasStoredMeanwhile) {
    open("pl_pplanilla");
    fillTestUfvs();
    clerk.clickCell("Grid1", 1, commissions);
    clerk.type("5");
    computeTestMonth(company, 3, [](Row& row) {
        if (row[NUMERO] == 1) row.set(BONO_OTRO, 100);
    });
    const FolderState stored(company.folder());

    clerk.press("Alt+P");
    EXPECT_EQ(clerk.dismiss(), changedMeanwhile("El empleado 1-ZAPATA fue modificado",
                                                "Procesar Planilla", "Proceso Mensual "));
    EXPECT_EQ(clerk.screen(), "pl_pplanilla");
    EXPECT_TRUE(FolderState(company.folder()) == stored);
    EXPECT_EQ(cells(commissions)[1], "100.00");
    EXPECT_EQ(clerk.text("TxtBono_Otro"), "100.00");

    clerk.press("Alt+P");
    clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
    EXPECT_EQ(clerk.dismiss().text, "Proceso de la Planilla Concluido");
    EXPECT_EQ(state().employees[0][BONO_OTRO], 100);
}

TEST_F(MonthEntryScreen, RefusesARunAfterAnotherUserHasStoredTheMonthsUfvsAndShowsThem) {
    openWithUfvs();
    clerk.clickCell("Grid1", 1, commissions);
    clerk.type("5");
    computeTestMonth(company, 3);  // with UFVs of its own
    const FolderState stored(company.folder());

    clerk.press("Alt+P");
    EXPECT_EQ(clerk.dismiss(),
              changedMeanwhile("Las UFV y la Fecha de Pago del mes de Marzo fueron modificadas",
                               "Procesar Planilla", "Proceso Mensual "));
    EXPECT_TRUE(FolderState(company.folder()) == stored);
    EXPECT_EQ(clerk.text("TxtUFV_INI"), testUfv(Date(2024, 2, 29)).toString(6));
    EXPECT_EQ(clerk.text("TxtUFV_FIN"), testUfv(Date(2024, 3, 31)).toString(6));

    clerk.press("Alt+P");
    clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
    EXPECT_EQ(clerk.dismiss().text, "Proceso de la Planilla Concluido");
    EXPECT_EQ(state().employees[0][BONO_OTRO], 5);
    EXPECT_EQ(state().employees[0][UFV_FIN], testUfv(Date(2024, 3, 31)));
}

TEST_F(MonthEntryScreen, LeavesTheCompactionToALaterRunWhileAnotherUserHasTheRowsOpen) {
    const auto runMonth = [&] {
        openWithUfvs();
        clerk.press("Alt+P");
        clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
        EXPECT_EQ(clerk.dismiss().text, "Proceso de la Planilla Concluido");
        EXPECT_TRUE(isAtMenu());
    };
    computeTestMonth(company, 3);
    std::optional<Table> elsewhere(std::in_place, company.folder(), pl_emplm::layout());
    runMonth();
    EXPECT_EQ(elsewhere->storedRowCount(), 3U);

    // Employee 3 leaves a row of the month marked deleted.
    Table employees(company.folder(), pl_emple::layout());
    writeLocked(employees, neverWaits, [&] { employees.markDeleted(where(NUMERO, 3)); });
    runMonth();
    EXPECT_EQ(elsewhere->rows().size(), 2U);
    EXPECT_EQ(elsewhere->storedRowCount(), 3U);

    elsewhere.reset();
    runMonth();
    EXPECT_EQ(Table(company.folder(), pl_emplm::layout()).storedRowCount(), 2U);
}

TEST_F(MonthEntryScreen, TellsWhyTheComputationWaitsWhileAnotherUserReadsTheMonthAtLength) {
    openWithUfvs();
    {
        const LongRead elsewhere(company.folder(), "PL_EMPLM", std::chrono::milliseconds(1500));
        clerk.press("Alt+P");
        clerk.waitUntil([&] { return clerk.notice() == "Registro ucupado por otro usuario... "; });
        EXPECT_EQ(clerk.screen(), "pl_pplanilla");
        EXPECT_EQ(company.rows(pl_emplm::layout()).size(), 0U) << "written while it was read";
    }
    clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
    EXPECT_EQ(clerk.dismiss(),
              (Message{"Proceso de la Planilla Concluido", "Planilla de Sueldos"}));
    EXPECT_EQ(company.rows(pl_emplm::layout()).size(), 3U);
}

TEST_F(MonthEntryScreen, CanOnlyBeLeftWhenNoMonthIsOpen) {
    company.openMonth(0);
    open("pl_pplanilla");
    EXPECT_EQ(clerk.dismiss(), noOpenMonth);
    EXPECT_THAT(cells(code), testing::IsEmpty());
    EXPECT_EQ(clerk.text("TxtBasico"), "0.00");
    EXPECT_FALSE(clerk.isEnabled("CMD_Procesar"));
    EXPECT_EQ(clerk.focus(), "CMD_Cancelar");
}

}  // namespace
}  // namespace xud
