#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/outside_reader.h"
#include "tests/support/payroll/payroll_screen_test.h"

namespace xud {
namespace {

using namespace pl_divi;
using ::testing::ElementsAre;

using DivisionsScreen = PayrollScreenTest;

TEST_F(DivisionsScreen, AddsAndModifiesFromTheKeyboard) {
    open("pl_divi");
    clerk.press("Alt+E");
    EXPECT_EQ(clerk.notice(), "Codigo no encontrado");

    clerk.press("Alt+A");
    EXPECT_FALSE(clerk.isEnabled("Cmd_Salir"));
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss(),
              (Message{"Ingrese el nombre ", "Entra de datos", Icon::information}));
    clerk.type(" PEÑA ");
    clerk.press("Alt+A");
    EXPECT_THAT(clerk.dismiss().text, ::testing::StartsWith("Ingrese el numero de orden"));
    clerk.type("7\nPEÑA S.A.\n1020\nTEXTIL\nCALLE 1\n01-2\n228\n\n");
    EXPECT_EQ(clerk.dismiss().text, "     Datos ingresados  ");
    EXPECT_THAT(clerk.column("Grid1", 1), ElementsAre("PEÑA"));

    clerk.press("Alt+E");
    clerk.type("\n8\n");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().title, "modificación de datos");
    clerk.press("Alt+S");
    EXPECT_TRUE(isAtMenu());

    EXPECT_EQ(python("import dbfread, sys\n"
                     "for row in dbfread.DBF(sys.argv[1]): print(*row.values(), sep='|')",
                     {toText(company.folder().pathOf("PL_DIVI.DBF"))}),
              "1|PEÑA|8|PEÑA S.A.|1020|TEXTIL|CALLE 1|01-2|228\n");
}

TEST_F(DivisionsScreen, TheKeysOfGreyedButtonsAndPadsTypeNothing) {
    open("pl_divi");
    clerk.press("Alt+A");
    clerk.type("ALMACEN");
    for (const char* key : {"Alt+S", "Alt+L", "Alt+E"}) clerk.press(key);
    clerk.type("\n1");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().text, "     Datos ingresados  ");
    EXPECT_THAT(clerk.column("Grid1", 1), ElementsAre("ALMACEN"));
}

TEST_F(DivisionsScreen, DeletesOnlyADivisionThatNoEmployeeAndNoMonthNames) {
    company.addDivision(2, "PLANTA", 2);
    company.addDivision(5, "VENTAS", 1);
    company.addDivision(7, "ALMACEN", 3);
    company.append(pl_emplm::layout(), {employee(1, {{record::DIVISION, 2}})});
    company.append(pl_emple::layout(),
                   {employee(1, {{record::DIVISION, 5}}), employee(2, {{record::DIVISION, 7}})});
    Table employees(company.folder(), pl_emple::layout());
    writeLocked(employees, neverWaits, [&] { employees.markDeleted(where(record::NUMERO, 2)); });
    open("pl_divi");

    for (const char* used : {"PLANTA", "VENTAS"}) {
        clerk.press("Alt+B");
        EXPECT_FALSE(clerk.isEnabled("NOM_DIVI"));
        clerk.press("Alt+A");
        EXPECT_EQ(clerk.dismiss(), (Message{"ERROR!!! No debe borrar Division  ---> " +
                                                std::string(used) + "  Por que tiene Movimiento ",
                                            "Borrado de Datos", Icon::stop}));
        clerk.type("\n");
        clerk.press("Down");
    }
    clerk.press("Alt+B");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().text, "    Datos Borrados");
    EXPECT_THAT(clerk.column("Grid1", 1), ElementsAre("PLANTA", "VENTAS"));
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.text("NO_DIVI"), "6");
}

TEST_F(DivisionsScreen, SeesWhatAnotherUserWroteWhileItWaitedForTheLock) {
    Table theirs(company.folder(), layout());
    open("pl_divi");
    clerk.press("Alt+A");
    clerk.type("MIA\n1");
    {
        TableLock lock = theirs.tryLock().value();
        theirs.append(rowOf(layout(), {{No_Divi, 1}, {Nom_Divi, "SUYA"}, {No_Orden, 1}}));
        clerk.press("Alt+A");
        lock.commit();
    }
    clerk.waitUntil([&] { return clerk.screen() != "pl_divi"; });
    EXPECT_EQ(clerk.dismiss().text, "Código  ya existente ");
    EXPECT_EQ(theirs.rows().size(), 1);
}

TEST_F(DivisionsScreen, ReportsNoSuccessForADivisionThatHasGone) {
    company.addDivision(1, "VENTAS", 1);
    open("pl_divi");
    clerk.press("Alt+E");
    Table theirs(company.folder(), layout());
    writeLocked(theirs, neverWaits, [&] { theirs.markDeleted({}); });
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().text, "Codigo no encontrado");
}

TEST_F(DivisionsScreen, ARefusedModificationShowsTheDivisionAsStoredInTheListToo) {
    company.addDivision(1, "VENTAS", 1);
    open("pl_divi");
    clerk.press("Alt+E");
    company.update(layout(), [](Row& row) { row.set(Nom_Divi, "PLANTA"); });
    clerk.fill("NOM_DIVI", "OFICINA");
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().title, "Entra de datos");
    EXPECT_EQ(clerk.text("NOM_DIVI"), "PLANTA");
    EXPECT_EQ(clerk.column("Grid1", 1).at(0), "PLANTA");
}

}  // namespace
}  // namespace xud
