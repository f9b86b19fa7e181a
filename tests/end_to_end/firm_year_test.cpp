#include <gmock/gmock.h>

#include <algorithm>
#include <list>
#include <regex>
#include <stdexcept>

#include "platform/system/console.h"
#include "platform/values/text.h"
#include "tests/support/desktop/desktop.h"
#include "tests/support/desktop/wine.h"
#include "tests/support/outside_reader.h"
#include "tests/support/stand_in_office.h"

// A firm's year as a clerk lives it, with the installed programs on a display of their own: from
// the installation to the next fiscal year. Where XUD_WINDOWS_PROGRAMS names the folder of the
// Windows programs, as the tests of the Windows build do, it is those that the walk installs and
// works, under a Wine of its own.

namespace xud {
namespace {

using ::testing::ContainsRegex;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::IsEmpty;
using ::testing::IsSupersetOf;
using ::testing::StartsWith;

constexpr auto company = "TEXTILES ANDINOS S.A.";
constexpr auto selector = "Módulo de Planilla de Sueldos";

/// For each row of the table, what the Python expression gives from `row`, unless it is None.
std::vector<std::string> tableRows(const Path& table, const std::string& expression) {
    return linesOf(python(R"(
import sys, dbfread
for row in dbfread.DBF(sys.argv[1]):
    value = eval(sys.argv[2])
    if value is not None:
        print(value)
)",
                          {toText(table), expression}));
}

/// The numbers on the line of a program's output that begins with the label.
std::vector<double> numbersAfter(const std::string& output, const std::string& label) {
    const std::size_t start = output.find(label);
    if (start == std::string::npos) throw std::runtime_error(label + " is not in " + output);
    const std::string line = output.substr(start, output.find('\n', start) - start);
    const std::regex number("[0-9]+(\\.[0-9]+)?");
    std::vector<double> numbers;
    for (auto found = std::sregex_iterator(line.begin() + std::ssize(label), line.end(), number);
         found != std::sregex_iterator(); ++found) {
        numbers.push_back(std::stod(found->str()));
    }
    return numbers;
}

/// How far the ink of a PDF file's first page lies from each edge of its paper, in millimetres.
struct InkMargins {
    double left = 0;
    double top = 0;
    double right = 0;
    double bottom = 0;
};

InkMargins inkMarginsOf(const Path& file) {
    // In points from the paper's bottom left corner, as PDF counts.
    const std::vector<double> ink =
        numbersAfter(outcomeOf({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=bbox",
                                "-dLastPage=1", toText(file)})
                         .complaints,
                     "%%HiResBoundingBox:");
    const std::string page = outputOf({"pdfinfo", toText(file)});
    std::vector<double> paper = numbersAfter(page, "Page size:");
    // A page that lies is a standing one, turned.
    if (static_cast<int>(numbersAfter(page, "Page rot:").at(0)) % 180 != 0) {
        std::ranges::reverse(paper);
    }
    constexpr double millimetres = 25.4 / 72;
    return {.left = ink.at(0) * millimetres,
            .top = (paper.at(1) - ink.at(3)) * millimetres,
            .right = (paper.at(0) - ink.at(2)) * millimetres,
            .bottom = ink.at(1) * millimetres};
}

class FirmYear : public ::testing::Test {
public:
    ~FirmYear() override {
        // A picture of the display as the walk went wrong, beside the test, where ImageMagick is.
        if (HasFailure()) desktop.shoot(std::filesystem::current_path() / "end_to_end_failure.png");
        if (launcher) {
            launcher->kill();
            launcher->wait();
        }
    }

protected:
    FirmYear() {
        for (const auto& [name, value] : {std::pair{"XUDVOQV_ADMIN_PASSWORD", "CLAVE1"},
                                          {"XUDVOQV_OPERADOR_PASSWORD", "CLAVE2"},
                                          {"XUDVOQV_SUPERVISOR_PASSWORD", "CLAVE3"}}) {
            variables.emplace_back(name, value);
        }
        // The dialogs of the desktop keep their settings here, not in the user's own.
        for (const char* name : {"XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"}) {
            variables.emplace_back(name, toText(settings.path()));
        }
        std::filesystem::permissions(settings.path(), std::filesystem::perms::owner_all);
        if (windowsPrograms) wine.emplace(place, findProgram("soffice").value());
    }

    void install() const {
        Command command{.program = Path(XUD_PROGRAMS) / "installer"};
        if (windowsPrograms) command.arguments = {"--programs", *windowsPrograms};
        command.arguments.push_back(toText(place.path()));
        ASSERT_EQ(Process(command).wait(), 0);
    }

    void startLauncher() {
        launcher = std::make_unique<Process>(
            wine ? wine->program(root.pathOf("launcher.exe"), root)
                 : Command{.program = root.pathOf("launcher"), .workingFolder = root.path()});
    }
    /// Waits for the launcher to end by itself, as it does after a change of the register.
    void launcherEnds() const {
        desktop.waitUntil("the end of the launcher",
                          [&] { return launcher->status().has_value(); });
        EXPECT_EQ(launcher->status(), 0);
    }
    /// Accepts a register form and its question, after which the launcher ends; starts it again.
    void acceptRegisterForm(const std::string& question, const std::string& notice) {
        desktop.press({"alt+a"});
        desktop.waitForFront(question);
        desktop.press({"alt+s"});
        desktop.waitForFront(notice);
        desktop.press({"Return"});
        launcherEnds();
        startLauncher();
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
            return shown.size() == 1 && shown.front().name.find("GESTION:") != std::string::npos;
        });
        desktop.waitForFront("GESTION:");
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

    Folder yearFolder(const std::string& gestion) const {
        return root.sub("01-EMPRE").sub(gestion);
    }
    Path yearTable(const std::string& gestion, const std::string& name) const {
        return yearFolder(gestion).pathOf(name);
    }

    std::vector<std::string> scratchTables() const {
        std::vector<std::string> found;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(root.path())) {
            const std::string name = toText(entry.path().filename());
            if (name.starts_with('_') && name.find('.') == 8) found.push_back(name);
        }
        return found;
    }

    /// The preview, then the printer's prompt, which prints to a PDF file of our choice. Under
    /// Wine, the printer of Windows writes PostScript into a file that it asks for, and Ghostscript
    /// makes the PDF of it.
    std::string printed(const std::string& preview, const std::string& name) const {
        desktop.waitForFront("^Vista previa - " + preview);
        desktop.press({"Return"});
        desktop.waitForFront("^Imprimir$");
        const Path file = place.pathOf(name);
        if (wine) {
            desktop.press({"Return"});
            desktop.waitForFront(Wine::printToFile);
            const std::string postScript = name + ".ps";
            desktop.type(wine->windowsPath(place.pathOf(postScript)) + '\n');
            desktop.waitUntil(postScript, [&] {
                return place.hasFile(postScript) && place.read(postScript).ends_with("%%EOF\n");
            });
            outputOf({"gs", "-q", "-dSAFER", "-dBATCH", "-dNOPAUSE", "-sDEVICE=pdfwrite",
                      "-sOutputFile=" + toText(file), toText(place.pathOf(postScript))});
        } else {
            desktop.press({"alt+f", "ctrl+a"});
            desktop.type(toText(file) + '\n');
            desktop.waitUntil(name, [&] { return place.hasFile(name); });
        }
        desktop.waitGone("^Imprimir$");
        // Where the preview shows it: the first page of each of these fills the room between the
        // margins of 8 mm from side to side, and keeps within it.
        constexpr double margin = 8;
        const InkMargins ink = inkMarginsOf(file);
        EXPECT_NEAR(ink.left, margin, 1) << name;
        EXPECT_NEAR(ink.right, margin, 1) << name;
        EXPECT_GT(ink.top, margin - 1) << name;
        EXPECT_GT(ink.bottom, margin - 1) << name;
        return outputOf({"pdftotext", "-layout", toText(file), "-"});
    }

    /// A folder of ours, as the clerk types it.
    std::string typed(const Folder& folder) const {
        return wine ? wine->windowsPath(folder.path()) : folder.toString();
    }
    /// The workbooks that the spreadsheet application was handed.
    std::vector<Path> workbooksOpened(std::size_t count) const {
        std::vector<Path> opened = office.opened(count);
        if (wine) {
            for (Path& file : opened) file = wine->hostPath(toText(file));
        }
        return opened;
    }

    /// A new minimum wage behind the supervisor's password, a division, the opening in September
    /// and the employees.
    void setUpThePayroll() const {
        openFromMenu({"Down", "Down", "Down", "Right", "Down", "Return"}, "^CONTRASEÑA$");
        // The operator's password, to the button and on it, is refused under a title alike.
        desktop.type("CLAVE2\n\n");
        desktop.waitUntil("the refusal",
                          [&] { return desktop.windows("^CONTRASEÑA$").size() == 2; });
        desktop.press({"Return", "ctrl+a"});
        desktop.type("CLAVE3\n\n");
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

        openFromMenu({"Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return"}, opening);
        // To the first month, January, and on to September: the aguinaldo needs the quarter.
        desktop.press({"Return", "Home"});
        desktop.press(std::vector<std::string>(8, "Down"));
        desktop.press({"alt+a"});
        desktop.waitForFront("^Inicialización$");
        desktop.press({"Return"});

        const std::string list = "Adicion, Modificación y Baja de Empleados";
        openFromMenu({"Down", "Down", "Return"}, list);
        for (const Employee& employee : employees) {
            desktop.press({"alt+a"});
            desktop.waitForFront("^ALTA DE TRABAJADORES +Mes ---> +9 ");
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
            ElementsAre("('PEÑA ROCA JOSE', 8000.0)", "('QUISPE MAMANI ANA MARIA', 3800.0)"));
    }

    static constexpr auto opening = "Apertura de Planilla de Sueldos";

    struct Employee {
        std::string document, names, born, post, hired, pay;
    };
    const std::vector<Employee> employees = {
        {"4567890", "PEÑA\nROCA\nJOSE", "17051990", "TEJEDOR", "01022020", "8000"},
        {"6543210", "QUISPE\nMAMANI\nANA MARIA", "02091995", "CONTADORA", "15032023", "3800"},
    };

    struct Month {
        int number;
        /// The UFV at the end of the month before and of this one, the day of payment, and the
        /// grid from the first one's overtime on.
        std::string entries;
    };
    const std::vector<Month> months = {
        {9, "2.88\n2.89\n"},
        {10, "2.89\n2.9\n"},
        {11, "2.9\n2.91\n"},
        // A form 110 that leaves him a balance in favour for the next year.
        {12, "2.91\n2.92\n\n\t\t\t\t9000\n"},
    };

    /// The month's entries, its computation ("Procesar Planilla") and its close.
    void enterComputeAndClose(const Month& month) const {
        openFromMenu({"Right", "Return"}, "REGISTRO DE  : Dias trabajados");
        desktop.type(month.entries);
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

    void printSheetAndSlips() const {
        const Window sheets = openFromMenu({"Right", "Down", "Return"}, sheetsScreen);
        desktop.type("N");                // November
        desktop.click(sheets, 789, 394);  // the division
        desktop.click(sheets, 888, 394);  // its title
        desktop.press({"alt+i"});
        const std::string sheet = printed(
            "PLANILLA DE SUELDOS Y SALARIOS CORRESPONDIENTE AL MES DE NOVIEMBRE", "planilla.pdf");
        EXPECT_THAT(sheet, HasSubstr("PEÑA ROCA JOSE"));
        EXPECT_THAT(sheet, HasSubstr("QUISPE MAMANI ANA MARIA"));
        // His seniority of five years earns 11 % of three of the new minimum wages.
        EXPECT_THAT(sheet, ContainsRegex("TEJEDOR +01/02/2020 +30 +8,000.00 +1,155.00 "));
        desktop.waitForFront(sheetsScreen);
        desktop.press({"alt+s"});

        const Window slips =
            openFromMenu({"Right", "Down", "Down", "Return"}, "REPORTE DE LA PAPELETA DE PAGO");
        desktop.click(slips, 295, 37);  // the month's list
        desktop.type("N\n");
        desktop.press({"alt+t"});
        const std::string slip = printed("PAPELETA DE PAGO", "papeletas.pdf");
        EXPECT_EQ(count(slip, "PAPELETA DE PAGO"), 2);
        EXPECT_THAT(slip, HasSubstr("NOVIEMBRE DE 2025"));
        atMenu();
    }

    /// The dependents for the tax office, and November's RC-IVA into a folder of ours.
    void writeTaxFiles() const {
        const std::vector<std::string> bar{"Down", "Down", "Down", "Down", "Right",
                                           "Down", "Down", "Down", "Down", "Return"};
        openFromMenu(bar, taxScreen);
        desktop.type("N");
        desktop.press({"alt+d"});
        desktop.waitForFront("^EXPORTACION$");
        desktop.press({"Return"});
        const std::string dependents =
            python("import sys; print(open(sys.argv[1], encoding='cp1252').read(), end='')",
                   {toText(yearFolder("2025").sub("IMPORTAR").pathOf("DEPENDIE.TXT"))});
        EXPECT_THAT(dependents, HasSubstr("CI|4567890|LP|PEÑA|ROCA|PEÑA ROCA JOSE|"));

        openFromMenu(bar, taxScreen);
        desktop.press({"Tab", "Tab"});
        desktop.type("N");
        desktop.press({"Tab"});
        const Folder taxes = place.sub("IMPUESTOS").make();
        desktop.type(typed(taxes));
        desktop.press({"alt+i"});
        desktop.waitForFront("^EXPORTACION$");
        desktop.press({"Return"});
        atMenu();
        // Only he earns enough to be declared.
        const std::vector<std::string> lines = linesOf(taxes.read("RC_IVA_112025_1023456029.TXT"));
        ASSERT_EQ(lines.size(), 1);
        EXPECT_THAT(lines.front(), StartsWith("1023456029|2025|11|4567890|9155|"));
    }

    /// The stand-in for the spreadsheet application is handed the workbook.
    void exportToTheMinistry() const {
        const Window ministry = openFromMenu({"Down", "Down", "Down", "Down", "Right", "Down",
                                              "Down", "Down", "Down", "Down", "Down", "Return"},
                                             sheetsScreen);
        desktop.click(ministry, 168, 26);  // the month's list
        desktop.type("N\n");
        desktop.press({"alt+e"});
        desktop.waitForFront("^EXPORTACION EN FORMATO EXCEL$");
        desktop.press({"Return"});
        desktop.waitForFront(sheetsScreen);
        desktop.press({"alt+s"});
        atMenu();
        const std::vector<Path> opened = workbooksOpened(1);
        ASSERT_EQ(opened.size(), 1);
        EXPECT_THAT(cellsOf(opened.front(), 2, "cell.value"),
                    IsSupersetOf({"4567890", "PEÑA", "ROCA", "JOSE"}));
    }

    /// Its computation, its sheet, and its workbook for the ministry.
    void computeTheAguinaldo() const {
        openFromMenu({"Down", "Right", "Return"}, "PROCESO  DE LA PLANILLA DE AGUINALDOS");
        desktop.press({"alt+p"});
        atMenu();
        EXPECT_THAT(
            tableRows(yearTable("2025", "PL_PLANAG.DBF"), "row['NOMBRE'], row['AGUINALDO'] > 0"),
            ElementsAre("('PEÑA ROCA JOSE', True)", "('QUISPE MAMANI ANA MARIA', True)"));

        const Window sheet =
            openFromMenu({"Down", "Right", "Down", "Return"}, "^Reporte del  aguinaldo$");
        desktop.press({"Down"});        // "Aguinaldo Navideño"
        desktop.click(sheet, 909, 36);  // the day of payment, which must lie within the year
        desktop.press({"Home"});
        desktop.type("20122025");
        desktop.click(sheet, 789, 340);  // the division
        desktop.click(sheet, 888, 340);  // its title
        desktop.press({"alt+i"});
        const std::string printedSheet = printed("", "aguinaldo.pdf");
        EXPECT_THAT(printedSheet, HasSubstr("PEÑA ROCA JOSE"));
        EXPECT_THAT(printedSheet, HasSubstr("QUISPE MAMANI ANA MARIA"));

        desktop.waitForFront("^Reporte del  aguinaldo$");
        desktop.press({"alt+s"});
        const Window slips = openFromMenu({"Down", "Right", "Down", "Down", "Return"},
                                          "REPORTE DE LA PAPELETA DE AGUINALDO");
        desktop.click(slips, 230, 37);  // the kind's list
        desktop.press({"Down", "Return"});
        desktop.press({"alt+t"});
        const std::string slip = printed("", "papeletas_aguinaldo.pdf");
        EXPECT_THAT(slip, HasSubstr("PEÑA ROCA JOSE"));
        EXPECT_THAT(slip, HasSubstr("QUISPE MAMANI ANA MARIA"));
        atMenu();

        openFromMenu({"Down", "Right", "Down", "Return"}, "^Reporte del  aguinaldo$");
        desktop.press({"alt+e"});
        desktop.waitForFront("^EXPORTACION EN FORMATO EXCEL$");
        desktop.press({"Return"});
        desktop.waitForFront("^Reporte del  aguinaldo$");
        desktop.press({"alt+s"});
        atMenu();
        const std::vector<Path> opened = workbooksOpened(2);
        ASSERT_EQ(opened.size(), 2);
        EXPECT_THAT(linesOf(python(R"(
import sys, openpyxl
sheet, = openpyxl.load_workbook(sys.argv[1]).worksheets
print("\n".join(str(cell.value) for row in sheet.iter_rows() for cell in row))
)",
                                   {toText(opened.back())})),
                    IsSupersetOf({"PEÑA", "QUISPE"}));
    }

    /// " SALIR" with a copy, a new fiscal year from the selector, and its opening from the year
    /// before, which carries the balances in favour.
    void backUpAndOpenTheNextYear() {
        atMenu();
        desktop.press({"alt+l"});
        desktop.click(desktop.waitForFront("^Copia de Seguridad$"), 486,
                      409);  // "Obtener copia ahora"
        desktop.waitForFront("^Copia de Respaldo$", 60s);
        desktop.press({"Return"});
        const std::vector<std::string> archives = yearFolder("2025").sub("BACKUP").files("*.ZIP");
        ASSERT_EQ(archives.size(), 1);
        const std::string listed = outputOf(
            {"unzip", "-l", toText(yearFolder("2025").sub("BACKUP").pathOf(archives.front()))});
        for (const char* table : {"PL_EMPLE.DBF", "PL_EMPLM.DBF", "CN_EMPRESAS.DBF"}) {
            EXPECT_THAT(listed, HasSubstr(table));
        }

        desktop.click(desktop.waitForFront(selector), 133, 544);  // adds a fiscal year
        desktop.waitForFront("^ADICIÓN DE UNA NUEVA GESTIÓN$");
        acceptRegisterForm("^ADICION DE UNA NUEVA GESTION$", "^Adición de una Gestión$");
        openLatestYear("2026");
        logIn("ADMIN", "CLAVE1");
        openFromMenu({"Down", "Down", "Down", "Down", "Down", "Right", "Down", "Return"}, opening);
        desktop.press({"Down"});  // from the year before
        desktop.press({"alt+a"});
        desktop.waitForFront("^Inicialización$");
        desktop.press({"Return"});
        atMenu();
        const std::vector<std::string> left =
            tableRows(yearTable("2025", "PL_EMPLM.DBF"),
                      "(row['NUMERO'], row['SIGUIENTE']) if row['NO_MES'] == 12 else None");
        EXPECT_THAT(tableRows(yearTable("2026", "PL_EMPLE.DBF"), "row['NUMERO'], row['SALDO_ANT']"),
                    ElementsAre(left.front(), left.back()));
        EXPECT_THAT(tableRows(yearTable("2026", "PL_EMPLE.DBF"), "row['SALDO_ANT'] > 0"),
                    ElementsAre("True", "False"));

        leaveWithoutBackup();
        desktop.click(desktop.waitForFront(selector), 933, 544);  // the way out
        launcherEnds();
    }

    static int count(const std::string& text, const std::string& part) {
        int found = 0;
        for (std::size_t at = text.find(part); at != std::string::npos;
             at = text.find(part, at + 1)) {
            ++found;
        }
        return found;
    }

    static constexpr auto sheetsScreen = "Reporte Mensual de la Planilla de Sueldos";
    static constexpr auto taxScreen = "Exporta datos en formato texto";

    // The folders outlast the display, whose end takes every program on it down.
    const TempFolder settings;
    std::list<ScopedVariable> variables;
    const TempFolder place;
    const Folder root = place.sub("XUD-VOQV");
    const std::optional<std::string> windowsPrograms = environmentValue("XUD_WINDOWS_PROGRAMS");
    const Desktop desktop;
    const StandInOffice office;  // after the desktop, which finds its programs on the usual path
    std::optional<Wine> wine;    // ends before the desktop, and takes every Windows program with it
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
    desktop.press({"Tab", "Tab", "Tab"});
    desktop.type("1023456029");  // the NIT, which the tax files need
    desktop.press({"Tab", "Tab"});
    desktop.type("2025");
    acceptRegisterForm("^ADICION DE UNA NUEVA EMPRESA", "^Adición de una Empresa");

    // The company's year, where a wrong password is refused.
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

    printSheetAndSlips();
    writeTaxFiles();
    exportToTheMinistry();
    computeTheAguinaldo();
    backUpAndOpenTheNextYear();

    EXPECT_THAT(scratchTables(), IsEmpty());
}

}  // namespace
}  // namespace xud
