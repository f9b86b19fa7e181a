/*
 * Runs the same two tests over every screen in a table, each described by functions that fill it,
 * type into it, save it and read the store. The first test changes different values on the two
 * sides and expects both to be kept; the second changes the same value and expects a refusal that
 * stores nothing. In both, the screen must be filled before the other user saves, or there would
 * be no conflict. A separate fixture covers a month that is closed while an employee's form is
 * open.
 */
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "tests/support/company/folder_state.h"
#include "tests/support/company/test_months.h"
#include "tests/support/payroll/payroll_screen_test.h"

// Every screen that fills its boxes from stored rows and saves them later, while another user saves
// the same rows meanwhile.

namespace xud {
namespace {

using namespace record;
using testing::HasSubstr;

/// A screen with two numbers of one record: the one that another user stores while the screen is
/// open, and one of its own. Amounts are whole, and shown as the screen shows them.
struct FilledScreen {
    // Becomes part of the test's name, so it has to be unique and made of letters, digits or
    // underscores.
    std::string name;
    // The name under which the menu opens the screen.
    std::string procedure;
    /// From the opened screen to the boxes filled from the record.
    std::function<void(const Clerk&)> reach;
    /// Another user's save of their number, and what is stored of it.
    std::function<void(const TestCompany&, int)> theirSave;
    // Reads from the tables and not from the screen, so a box that merely looks right cannot pass.
    std::function<Decimal(const TestCompany&)> theirs;
    /// What the clerk types into the box of their number, and into that of the other.
    std::function<void(const Clerk&, int)> typeTheirs;
    // Changes a value that the other user leaves alone, in the same row or in another row of the
    // same grid.
    std::function<void(const Clerk&, int)> typeOwn;
    std::function<Decimal(const TestCompany&)> own;
    /// What the box of their number shows.
    std::function<std::string(const Clerk&)> shownTheirs;
    /// Saves, and answers what a save that stored says.
    std::function<void(const Clerk&)> save;
    // Also clears away the message of a successful save, where the screen gives one, so that the
    // test can go on.
    std::function<void(const Clerk&)> saved;
};

// GoogleTest finds this by its name and its namespace. Without it, a failing case would be printed
// as the raw bytes of the structure.
void PrintTo(const FilledScreen& screen, std::ostream* out) {
    *out << screen.name;
}

void fillBox(const Clerk& clerk, const std::string& box, int amount) {
    clerk.fill(box, std::to_string(amount));
}

// Rows and columns count from 0. The line break ends the entry in the cell.
void typeCell(const Clerk& clerk, int row, int column, int amount) {
    clerk.clickCell("Grid1", row, column);
    clerk.type(std::to_string(amount) + "\n");
}

// `at(0)` throws if there is no employee with this code.
Decimal employeeField(const TestCompany& company, int code, const Field& field) {
    return company.rows(pl_emple::layout(), where(NUMERO, code)).at(0).number(field);
}

// Writes the same amount into several fields of one employee in a single update, as another user's
// save would.
void storeInEmployee(const TestCompany& company, int code, std::initializer_list<Field> fields,
                     int amount) {
    company.update(
        pl_emple::layout(),
        [&](Row& row) {
            for (const Field& field : fields) row.setValue(field, Decimal(amount));
        },
        where(NUMERO, code));
}

Decimal recordField(const TestCompany& company, const Field& field) {
    return readCompanyRecord(company.folder()).number(field);
}

Decimal divisionField(const TestCompany& company, const Field& field) {
    return company.rows(pl_divi::layout()).at(0).number(field);
}

// Columns of `Grid1`, counted from 0: the first in the month's entry, the second in the balances.
constexpr int commissions = 7;
constexpr int balance = 3;

// The entries are given by position, so their order must be that of the members of `FilledScreen`.
// Several have the same type, and the compiler would not notice a swap.
const FilledScreen screens[] = {
    {
        "EmployeeForm",
        "pl_m_emp",
        [](const Clerk& clerk) {
            clerk.doubleClickCell("Grid1", 0, 0);
            clerk.press("Alt+M");
            // A failed `ASSERT_EQ` leaves this function and not the test that called it, which
            // would go on with the wrong form.
            ASSERT_EQ(clerk.text("TxtNumero"), "1");
        },
        [](const TestCompany& company, int amount) {
            // The basic salary is kept in two fields, and the other user's save changes both.
            storeInEmployee(company, 1, {BASICO, TBASICO}, amount);
        },
        [](const TestCompany& company) { return employeeField(company, 1, BASICO); },
        [](const Clerk& clerk, int amount) { fillBox(clerk, "Txtbasico", amount); },
        [](const Clerk& clerk, int amount) { fillBox(clerk, "Txtcategoria", amount); },
        [](const TestCompany& company) { return employeeField(company, 1, CATEGORIA); },
        [](const Clerk& clerk) { return clerk.text("Txtbasico"); },
        [](const Clerk& clerk) { clerk.press("Alt+A"); },
        [](const Clerk& clerk) {
            EXPECT_EQ(clerk.dismiss().text, "Datos del Empleado Modificado");
        },
    },
    {
        "Divisions",
        "pl_divi",
        [](const Clerk& clerk) { clerk.press("Alt+E"); },
        [](const TestCompany& company, int amount) {
            company.update(pl_divi::layout(), [&](Row& row) { row.set(pl_divi::No_NIT, amount); });
        },
        [](const TestCompany& company) { return divisionField(company, pl_divi::No_NIT); },
        [](const Clerk& clerk, int amount) { fillBox(clerk, "NO_NIT", amount); },
        [](const Clerk& clerk, int amount) { fillBox(clerk, "NO_ORDEN", amount); },
        [](const TestCompany& company) { return divisionField(company, pl_divi::No_Orden); },
        [](const Clerk& clerk) { return clerk.text("NO_NIT"); },
        [](const Clerk& clerk) { clerk.press("Alt+A"); },
        [](const Clerk& clerk) { EXPECT_EQ(clerk.dismiss().text, "       Datos modificados  "); },
    },
    {
        "CompanyData",
        "cn_empre",
        [](const Clerk&) {},
        [](const TestCompany& company, int amount) {
            company.update(empresas::recordLayout(),
                           [&](Row& row) { row.set(empresas::NO_TELF, amount); });
        },
        [](const TestCompany& company) { return recordField(company, empresas::NO_TELF); },
        [](const Clerk& clerk, int amount) { fillBox(clerk, "txtTelefono", amount); },
        [](const Clerk& clerk, int amount) { fillBox(clerk, "txtNIT", amount); },
        [](const TestCompany& company) { return recordField(company, empresas::NO_RUC); },
        [](const Clerk& clerk) { return clerk.text("txtTelefono"); },
        [](const Clerk& clerk) { clerk.press("Alt+A"); },
        [](const Clerk& clerk) {
            // Compares the title of the message, whereas most other screens are recognised by its
            // text.
            EXPECT_EQ(clerk.dismiss().title, "Edición de datos Empresa o Intitución");
        },
    },
    {
        "Balances",
        "pl_sal_a",
        [](const Clerk&) {},
        [](const TestCompany& company, int amount) {
            // Here the two values are the same field of two employees, so the screen has to tell
            // changes apart row by row.
            storeInEmployee(company, 1, {SALDO_ANT}, amount);
        },
        [](const TestCompany& company) { return employeeField(company, 1, SALDO_ANT); },
        [](const Clerk& clerk, int amount) { typeCell(clerk, 0, balance, amount); },
        [](const Clerk& clerk, int amount) { typeCell(clerk, 1, balance, amount); },
        [](const TestCompany& company) { return employeeField(company, 2, SALDO_ANT); },
        [](const Clerk& clerk) { return clerk.column("Grid1", balance).at(0); },
        [](const Clerk& clerk) { clerk.click("CMD_Grabar"); },
        [](const Clerk& clerk) { EXPECT_EQ(clerk.screen(), ""); },
    },
    {
        "MonthEntry",
        "pl_pplanilla",
        [](const Clerk& clerk) {
            // Those with which another user's run computes the month.
            clerk.fill("TxtUFV_INI", testUfv(Date(2024, 2, 29)).toString(6));
            clerk.fill("TxtUFV_FIN", testUfv(Date(2024, 3, 31)).toString(6));
        },
        [](const TestCompany& company, int amount) {
            // The other user computes the whole month and does not just store a number. The
            // clerk's own run afterwards has to keep employee 1's amount from that run.
            computeTestMonth(company, 3, [&](Row& row) {
                if (row[NUMERO] == 1) row.set(BONO_OTRO, amount);
            });
        },
        [](const TestCompany& company) { return employeeField(company, 1, BONO_OTRO); },
        [](const Clerk& clerk, int amount) { typeCell(clerk, 0, commissions, amount); },
        [](const Clerk& clerk, int amount) { typeCell(clerk, 1, commissions, amount); },
        [](const TestCompany& company) { return employeeField(company, 2, BONO_OTRO); },
        [](const Clerk& clerk) { return clerk.column("Grid1", commissions).at(0); },
        [](const Clerk& clerk) { clerk.press("Alt+P"); },
        [](const Clerk& clerk) {
            // The month is computed after the key is pressed, so the message can be read only once
            // the entry screen has given way to it.
            clerk.waitUntil([&] { return clerk.screen() != "pl_pplanilla"; });
            EXPECT_EQ(clerk.dismiss().text, "Proceso de la Planilla Concluido");
        },
    },
};

class SavesAfterOthers : public PayrollScreenTest,
                         public testing::WithParamInterface<FilledScreen> {
protected:
    // The year given is 2023, yet its month 3 falls in 2024, as the dates used with this screen
    // show.
    SavesAfterOthers() : PayrollScreenTest(2023, INDUSTRIAL) {
        company.addDivision(1, "VENTAS", 1);
        // The names run against the numbers: ARCE would come first by name, but the tests expect
        // employee 1 in row 0. The starting values 1, 2, 10 and 20 are unlike the 77, 500 and 600
        // used later.
        company.append(pl_emple::layout(),
                       {employee(1, {{NOMBRE, "ZAPATA"}, {CATEGORIA, 1}, {SALDO_ANT, 10}}),
                        employee(2, {{NOMBRE, "ARCE"}, {CATEGORIA, 2}, {SALDO_ANT, 20}})});
        company.openMonth(3);
    }

    const FilledScreen& screen = GetParam();

    // Has to come before the other user's save, so that the boxes hold the older values.
    void fill() {
        open(screen.procedure);
        screen.reach(clerk);
    }
};

TEST_P(SavesAfterOthers, KeepWhatAnotherUserStoredMeanwhileOfValuesThatTheClerkLeftAlone) {
    fill();
    screen.theirSave(company, 500);
    // The box of the other user's number still shows the old value when the clerk saves. A save
    // that wrote every box would put it back over the 500.
    screen.typeOwn(clerk, 77);
    screen.save(clerk);
    screen.saved(clerk);
    EXPECT_EQ(screen.theirs(company), 500);
    EXPECT_EQ(screen.own(company), 77);
}

TEST_P(SavesAfterOthers, StoreNothingWhereBothChangedOneValueAndThenShowWhatIsStored) {
    fill();
    screen.theirSave(company, 500);
    // Taken after the other user's save and before the clerk's, so an equal folder later means
    // that the refused save changed no file.
    const FolderState stored(company.folder());
    // The value from before the other user's save, as the screen did not follow it.
    const std::string shownThen = screen.shownTheirs(clerk);

    // Three values now compete: the old one in `shownThen`, the stored 500 and the typed 600.
    // Neither side may win silently.
    screen.typeTheirs(clerk, 600);
    screen.save(clerk);
    const Message refusal = clerk.dismiss();
    EXPECT_THAT(refusal.text, HasSubstr(" por otro usuario mientras usted registraba sus datos.\n"
                                        "No se grabó nada: la pantalla muestra ahora lo que está "
                                        "grabado"));
    EXPECT_EQ(refusal.icon, Icon::stop);
    EXPECT_TRUE(FolderState(company.folder()) == stored);
    // Looks for the digits alone, because the screens format their amounts differently.
    EXPECT_THAT(screen.shownTheirs(clerk), HasSubstr("500"));
    EXPECT_NE(screen.shownTheirs(clerk), shownThen);

    // What the screen shows now is what is stored: the next save goes through.
    screen.save(clerk);
    screen.saved(clerk);
    // The 600 is gone from the box, so saving again without typing leaves the 500 in place.
    EXPECT_EQ(screen.theirs(company), 500);
}

INSTANTIATE_TEST_SUITE_P(EveryScreen, SavesAfterOthers, testing::ValuesIn(screens),
                         [](const auto& info) { return info.param.name; });

// One employee, with month 2 open for the test to close while the form is in use.
class MonthClosedMeanwhile : public PayrollScreenTest {
protected:
    MonthClosedMeanwhile() : PayrollScreenTest(2023, INDUSTRIAL) {
        company.addDivision(1, "VENTAS", 1);
        company.append(pl_emple::layout(), {employee(1, {{NOMBRE, "ZAPATA"}})});
        company.openMonth(2);
    }
};

TEST_F(MonthClosedMeanwhile, AWithdrawalInTheMonthThatTheFormWasOpenedInIsRefused) {
    open("pl_m_emp");
    clerk.doubleClickCell("Grid1", 0, 0);
    clerk.press("Alt+M");
    // Another user closes February, which makes March the open month. The form in front of the
    // clerk still belongs to February.
    closeTestMonths(company, {2});
    const FolderState closed(company.folder());

    // Day, month and year without separators: 15 February 2024, which fits the month in which the
    // form was opened.
    clerk.fill("TxtFe_Retiro", "15022024");
    clerk.choose("Cmb_MotiRetiro", 1);
    clerk.press("Alt+A");
    EXPECT_THAT(clerk.dismiss().text,
                testing::StartsWith("El mes 2 de 2024 fue cerrado por otro usuario mientras "
                                    "usted registraba sus datos."));
    EXPECT_TRUE(FolderState(company.folder()) == closed);
    // The refusal also moved the form on to the open month, as its heading shows.
    EXPECT_EQ(clerk.caption(), "MODIFICACION DE DATOS   Mes --->  3   Año --->  2024");

    // Its checks now go by the month that is open.
    clerk.fill("TxtFe_Retiro", "15022024");
    // The date and the reason are entered again because the refused save filled the form anew from
    // the store.
    clerk.choose("Cmb_MotiRetiro", 1);
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().text, "ERROR!!! El MES de la fecha de RETIRO no corresponde  ");
    clerk.fill("TxtFe_Retiro", "15032024");
    // The refusal by the form's own check left the reason in place, so a date in March is enough
    // to save.
    clerk.press("Alt+A");
    EXPECT_EQ(clerk.dismiss().text, "Datos del Empleado Modificado");
    EXPECT_EQ(company.rows(pl_emple::layout()).at(0)[FE_RETIRO], Date(2024, 3, 15));
}

}  // namespace
}  // namespace xud
