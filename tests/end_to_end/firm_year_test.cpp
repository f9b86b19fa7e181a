#include <gmock/gmock.h>

#include <cstdlib>

#include "platform/values/text.h"
#include "tests/end_to_end/desktop.h"
#include "tests/support/outside_reader.h"
#include "tests/support/stand_in_office.h"

// A firm's year as a clerk lives it, with the installed programs on a display of their own: from
// the installation to the next fiscal year.

namespace xud {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr auto company = "TEXTILES ANDINOS S.A.";
constexpr auto selector = "Módulo de Planilla de Sueldos";

/// For each row of the table, what the Python expression gives from `row`.
std::vector<std::string> tableRows(const Path& table, const std::string& expression) {
    return linesOf(python(R"(
import sys, dbfread
for row in dbfread.DBF(sys.argv[1]):
    print(eval(sys.argv[2]))
)",
                          {toText(table), expression}));
}

class FirmYear : public ::testing::Test {
protected:
    FirmYear() {
        setenv("XUDVOQV_ADMIN_PASSWORD", "CLAVE1", 1);
        setenv("XUDVOQV_OPERADOR_PASSWORD", "CLAVE2", 1);
        setenv("XUDVOQV_SUPERVISOR_PASSWORD", "CLAVE3", 1);
        // The dialogs of the desktop keep their settings here, not in the user's own.
        setenv("XDG_CONFIG_HOME", toText(settings.path()).c_str(), 1);
        setenv("XDG_RUNTIME_DIR", toText(settings.path()).c_str(), 1);
        std::filesystem::permissions(settings.path(), std::filesystem::perms::owner_all);
    }
    ~FirmYear() override {
        if (HasFailure()) desktop.shoot(Path(XUD_PROGRAMS) / "end_to_end_failure.png");
        if (launcher) {
            launcher->kill();
            launcher->wait();
        }
    }

    void install() const {
        Process installer(
            {.program = Path(XUD_PROGRAMS) / "installer", .arguments = {toText(place.path())}});
        ASSERT_EQ(installer.wait(), 0);
    }

    void startLauncher() {
        launcher = std::make_unique<Process>(
            Command{.program = root.pathOf("launcher"), .workingFolder = root.path()});
    }
    /// Waits for the launcher to end by itself, as it does after a change of the register.
    void launcherEnds() const {
        desktop.waitUntil("the end of the launcher",
                          [&] { return launcher->status().has_value(); });
        EXPECT_EQ(launcher->status(), 0);
    }

    /// From the selector, the company's latest fiscal year, by Enter on the company and the year.
    void openLatestYear(const std::string& gestion) const {
        desktop.waitForFront(selector);
        desktop.press({"Return", "Return"});
        desktop.waitForFront("^Acceso al Sistema");
        desktop.waitUntil("the fiscal year " + gestion, [&] {
            return !desktop.windows(std::string(company) + " +GESTION : " + gestion).empty();
        });
    }

    /// Past the day's date, exchange rate and UFV, which stay as they are.
    void logIn(const std::string& user, const std::string& password) const {
        desktop.waitForFront("^Acceso al Sistema");
        desktop.press({"Return", "Return", "Return"});
        signIn(user, password);
    }
    /// From the user's box.
    void signIn(const std::string& user, const std::string& password) const {
        desktop.waitForFront("^Acceso al Sistema");
        desktop.type(user);
        desktop.press({"Return"});
        desktop.type(password);
        desktop.press({"Return", "Return"});
    }

    /// Only the payroll's main window is shown, and it has the focus; a notice, which never takes
    /// it, may stand over the window until the next key.
    void atMenu(const std::string& notice = "") const {
        desktop.waitUntil("the menu alone", [&] {
            std::vector<Window> shown = desktop.windows();
            std::erase_if(shown, [&](const Window& window) { return window.name == notice; });
            return shown.size() == 1 && shown.front().name.find("GESTION:") != std::string::npos &&
                   desktop.front() == shown.front().name;
        });
    }
    void atMenuUnder(const std::string& notice) const {
        desktop.waitUntil('"' + notice + '"', [&] { return !desktop.windows(notice).empty(); });
        atMenu(notice);
    }

    /// Alt+S unfolds the payroll popup with its first bar lit; the keys go on from there.
    Window openFromMenu(const std::vector<std::string>& keys, const std::string& screen,
                        const std::string& notice = "") const {
        atMenu(notice);
        std::vector<std::string> all{"alt+s"};
        all.insert(all.end(), keys.begin(), keys.end());
        desktop.press(all);
        return desktop.waitForFront(screen);
    }

    /// The backup prompt of " SALIR", left without a copy: the selector comes back.
    void leaveWithoutBackup() const {
        atMenu();
        desktop.press({"alt+l"});
        const Window prompt = desktop.waitForFront("^Copia de Seguridad$");
        desktop.click(prompt, 632, 409);  // "No ahora"
        desktop.waitForFront(selector);
    }

    Path yearTable(const std::string& gestion, const std::string& name) const {
        return root.sub("01-EMPRE").sub(gestion).pathOf(name);
    }

    std::vector<std::string> scratchTables() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
            const std::string name = toText(entry.path().filename());
            if (name.starts_with('_') && name.find('.') == 8) found.push_back(name);
        }
        return found;
    }

    /// A new minimum wage behind the supervisor's password, a division, the opening in November
    /// and the employees.
    void setUpThePayroll() const {
        openFromMenu({"Down", "Down", "Down", "Right", "Down", "Return"}, "^CONTRASEÑA$");
        desktop.type("CLAVE3\n\n");  // to the button, and on it
        desktop.waitForFront("APORTES LABORALES");
        desktop.type("3500");
        desktop.press({"alt+a"});
        desktop.waitForFront("^Parámetros $");
        desktop.press({"alt+s"});
        atMenu();
        EXPECT_THAT(tableRows(yearTable("2025", "PL_CODIG.DBF"), "row['SALMINNA']"),
                    ElementsAre("3500.0"));

        openFromMenu({"Down", "Down", "Down", "Right", "Return"}, "^Editar Division$");
        desktop.press({"alt+a"});
        desktop.type("PRODUCCION\n1");
        desktop.press({"alt+a"});
        desktop.waitForFront("^Entra de datos$");
        desktop.press({"Return"});
        desktop.waitForFront("^Editar Division$");
        desktop.press({"alt+s"});

        openFromMenu({"Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return"},
                     "Apertura de Planilla de Sueldos");
        desktop.press({"Return", "Home"});  // to the first month, January, and on to November
        desktop.press(std::vector<std::string>(10, "Down"));
        desktop.press({"alt+a"});
        desktop.waitForFront("^Inicialización$");
        desktop.press({"Return"});

        const std::string list = "Adicion, Modificación y Baja de Empleados";
        openFromMenu({"Down", "Down", "Return"}, list);
        for (const Employee& employee : employees) {
            desktop.press({"alt+a"});
            desktop.waitForFront("^ALTA DE TRABAJADORES +Mes ---> +11");
            // From the kind of payroll, over the lists, whose first entries stand.
            desktop.type("\n\n\n\n" + employee.document + "\n\n" + employee.names + "\nBOLIVIA\n" +
                         employee.born + "\n\n\n" + employee.post + "\n\n" + employee.hired +
                         "\n\n" + employee.pay + "\n1\n");
            desktop.press({"alt+a"});
            desktop.waitForFront("^Datos Registrados$");
            desktop.press({"Return"});
            desktop.waitForFront(list);
        }
        desktop.press({"alt+s"});
        atMenu();
        EXPECT_THAT(
            tableRows(yearTable("2025", "PL_EMPLE.DBF"), "row['NOMBRE'], row['BASICO']"),
            ElementsAre("('PEÑA ROCA JOSE', 4500.0)", "('QUISPE MAMANI ANA MARIA', 3800.0)"));
    }

    struct Employee {
        std::string document, names, born, post, hired, pay;
    };
    const std::vector<Employee> employees = {
        {"4567890", "PEÑA\nROCA\nJOSE", "17051990", "TEJEDOR", "01022020", "4500"},
        {"6543210", "QUISPE\nMAMANI\nANA MARIA", "02091995", "CONTADORA", "15032023", "3800"},
    };

    struct Month {
        int number;
        std::string ufvs;  ///< at the end of the month before and of this one
    };
    const std::vector<Month> months = {{11, "2.9\n2.91\n"}, {12, "2.91\n2.92\n"}};

    /// The month's entries, its computation ("Procesar Planilla") and its close.
    void enterComputeAndClose(const Month& month) const {
        openFromMenu({"Right", "Return"}, "REGISTRO DE  : Dias trabajados");
        desktop.type(month.ufvs);
        desktop.press({"alt+p"});
        desktop.waitForFront("^Planilla de Sueldos$", 60s);  // "Proceso de la Planilla Concluido"
        desktop.press({"Return"});

        openFromMenu({"Right", "Down", "Down", "Down", "Return"}, "CIERRE MENSUAL");
        desktop.press({"alt+a"});
        desktop.waitForFront("^Cierre Mensual$");
        desktop.press({"alt+s"});
        desktop.waitForFront("^Planilla de Sueldos$", 60s);
        desktop.press({"Return"});
        atMenu();
        EXPECT_THAT(tableRows(yearTable("2025", "PL_CTRLM.DBF"), "row['PROCESADO']")
                        .at(static_cast<std::size_t>(month.number - 1)),
                    "S");
    }

    const Desktop desktop;
    const StandInOffice office;
    const TempFolder settings;
    const TempFolder place;
    const Folder root = place.sub("XUD-VOQV");
    std::unique_ptr<Process> launcher;
};

TEST_F(FirmYear, FromTheInstallationToTheNextFiscalYear) {
    // A new company: the register changes, and the launcher ends.
    install();
    startLauncher();
    desktop.waitForFront("^Seleccion de Empresa$");  // the empty register's grid has the focus
    desktop.press({"Return"});
    desktop.click(desktop.waitForFront(selector), 61, 544);
    desktop.waitForFront("^ADICIÓN DE UNA NUEVA EMPRESA");
    desktop.type(company);
    desktop.press({"Tab"});
    desktop.type("LA PAZ");
    desktop.press({"Tab", "Tab", "Tab", "Tab", "Tab"});
    desktop.type("2025");
    desktop.press({"alt+a"});
    desktop.waitForFront("^ADICION DE UNA NUEVA EMPRESA");
    desktop.press({"alt+s"});
    desktop.waitForFront("^Adición de una Empresa");
    desktop.press({"Return"});
    launcherEnds();

    // The company's year, where a wrong password is refused.
    startLauncher();
    openLatestYear("2025");
    logIn("ADMIN", "WRONG");
    desktop.waitForFront("^Error$");
    desktop.press({"Return"});
    signIn("ADMIN", "CLAVE1");
    atMenu();

    // A user with the divisions and the employer's rates alone.
    openFromMenu({"Down", "Down", "Down", "Down", "Right", "Return"}, "^Agregar usuario$");
    desktop.type("ANA");
    desktop.press({"Return"});
    desktop.type("CLAVE4");
    desktop.press({"Return"});
    desktop.type("CLAVE4");
    desktop.press({"alt+a"});
    atMenuUnder("USUARIO  ANA    REGISTRADO");
    const Window rights = openFromMenu({"Down", "Down", "Down", "Down", "Right", "Down", "Return"},
                                       "^Usuarios$", "USUARIO  ANA    REGISTRADO");
    desktop.click(rights, 40, 80);    // ANA, the third in the list
    desktop.click(rights, 834, 274);  // "Division"
    desktop.click(rights, 834, 318);  // "Aportes Patronales"
    desktop.press({"alt+g"});
    atMenu();
    EXPECT_THAT(
        tableRows(yearTable("2025", "USUARIO.DBF"), "row['USUARIO'], row['CLAVE1']"),
        ElementsAre("('ADMIN', '1111111111111111111111')", "('OPERADOR', '1111111111100111111111')",
                    "('ANA', '0000000010100000000000')"));

    // She finds only her bars: the arrows pass over the others.
    leaveWithoutBackup();
    openLatestYear("2025");
    logIn("ANA", "CLAVE4");
    // Past "Procesos Anuales", over the employees' bar, to the tables; past the labour rates.
    openFromMenu({"Down", "Down", "Right", "Down", "Return"}, "^CONTRASEÑA$");
    desktop.press({"Escape"});
    desktop.waitForFront("APORTES PATRONALES");  // read only, without the password
    desktop.press({"Escape"});
    openFromMenu({"Down", "Down", "Right", "Return"}, "^Editar Division$");
    desktop.press({"alt+s"});
    leaveWithoutBackup();

    openLatestYear("2025");
    logIn("ADMIN", "CLAVE1");
    setUpThePayroll();
    for (const Month& month : months) enterComputeAndClose(month);

    EXPECT_THAT(scratchTables(), IsEmpty());
}

}  // namespace
}  // namespace xud
