/*
 * Shows the companies, the fiscal years of the chosen one and the buttons that change the
 * register, and leaves the choice in chosen_. Searching narrows the grid, the grid's current row
 * sets TxtCod_Emp and fills the year list, and picking a year stores both folder names and closes.
 * TxtCod_Emp is the state these parts share: the search boxes clear it, chooseCompany sets it, and
 * hasCompany and chooseYear test it. EMPRESASTX is read once, at construction, so a form that
 * changes the register ends this screen instead of refreshing it.
 */
#include "launcher/screens/selector_screen.h"

#include <QApplication>
#include <QKeyEvent>
#include <QScrollBar>

#include "launcher/company_lists.h"
#include "launcher/screens/add_company_screen.h"
#include "launcher/screens/add_year_screen.h"
#include "launcher/screens/delete_company_screen.h"
#include "launcher/screens/modify_company_screen.h"
#include "launcher/screens/version_update_screen.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"
#include "platform/values/text.h"

namespace xud {

using namespace empresas;

namespace {

constexpr auto productTitle = "Ostavel  \"QIZ-VOQ\"     Módulo de Planilla de Sueldos";
constexpr int buttonSide = 64;
constexpr int yearListWidth = 124;

const Frame overPicture{
    .band = Band::none, .border = 1, .picture = "panta_600_997.jpg", .titleBar = false};

// Builds the three file names of a button: tile(3) gives cmdhide3_off.bmp, cmdhide3_on.bmp and
// cmdhide3_ok.bmp.
PictureButton::Pictures tile(int number) {
    const std::string name = "cmdhide" + std::to_string(number);
    return {name + "_off.bmp", name + "_on.bmp", name + "_ok.bmp"};
}

ui::Item titleLine() {
    auto* emblem = new QLabel;
    emblem->setPixmap(QApplication::windowIcon().pixmap(52));
    auto* title = new StyledText(productTitle, TextStyle::title);
    title->setStyleSheet("font-size: 24px; font-weight: bold");
    title->setContentsMargins(6, 18, 0, 18);
    return ui::Row{*emblem, *title};
}

Message information(const std::string& text, const std::string& title) {
    return {text, title, Icon::information};
}

}  // namespace

// Members are built in the order the class declares them: register_ must stay ahead of EMPRESASTX,
// which is read from it.
SelectorScreen::SelectorScreen(const InstallTree& install)
    : Screen("MAIN1P", productTitle, overPicture),
      register_(install),
      EMPRESASTX(companyList(register_.companies())),
      Grid1("Grid1", {{"", EMPRESA, 50}, {"", NO_RUC, 16, NumberFormat().blankWhenZero()}}),
      CMD_Add_Emp("CMD_Add_Emp", tile(1), buttonSide, "Adiciona una nueva empresa"),
      CMD_Add_Gest("CMD_Add_Gest", tile(2), buttonSide, "Adiciona una gestión a la empresa"),
      CMD_Mod_Emp("CMD_Mod_Emp", tile(3), buttonSide, "Modifica los datos de la empresa"),
      CMD_Del_Emp("CMD_Del_Emp", tile(4), buttonSide, "Borra la empresa"),
      CMD_Act_Ver("CMD_Act_Ver", tile(5), buttonSide, "Actualiza los datos a la nueva versión"),
      Command3("Command3", {"voq_noo.bmp", "voq_sii.bmp", "voq_sii.bmp"}, buttonSide,
               "Sale del sistema") {
    layOut();
    tieSearch(Text1, Image1, Text2, companiesNamed, EMPRESA);
    tieSearch(Text2, Image2, Text1, companiesWithNit, NO_RUC);
    tieButtons();

    Grid1.onMove([this] { followGrid(); });
    Grid1.onFocus([this](bool hasIt) {
        // Keys that were typed ahead may have taken the focus further already.
        if (hasIt && focusWidget() == &Grid1) followGrid();
    });
    Grid1.onPick(EMPRESA, [this](const Row& company) {
        chooseCompany(company);
        List2.setFocus();
    });
    List2.onPick([this] { chooseYear(); });

    Grid1.setRows(EMPRESASTX);
    Grid1.setFocus();
    // The first company is chosen at once, so that its years are listed before the user moves.
    if (!EMPRESASTX.empty()) chooseCompany(EMPRESASTX.front());
}

void SelectorScreen::layOut() {
    Text1.setToolTip("Ingrese el nombre aproximado");
    Text2.setToolTip("Ingrese el NITaproximado");
    List2.setToolTip("Seleccione  Gestión y PRESIONE DOBLE CLICK ");
    List2.setFixedWidth(yearListWidth);
    // The highlight is strong only while the list has the focus, to show where Enter will act.
    List2.setStyleSheet(
        QString("QListWidget { font-size: 15px; font-weight: bold; outline: 0 }"
                "QListWidget::item { border: 0; padding: 5px 0 5px 40px }"
                "QListWidget::item:selected { background: %1; color: %2 }"
                "QListWidget::item:focus { background: %3; color: white }")
            .arg(colour::currentRow.name(), colour::text.name(), NOM_BorderColor_.name()));

    auto* nitHeading = new StyledText("Nº de NIT", TextStyle::heading);
    // The right margin leaves out the width of the grid's scroll bar, so that the heading ends
    // where the column does.
    nitHeading->setContentsMargins(0, 0, Grid1.verticalScrollBar()->sizeHint().width() + 4, 0);
    auto* yearHeading = new StyledText("GESTIÓN", TextStyle::heading);
    yearHeading->setAlignment(Qt::AlignCenter);

    setSize(997, 600);
    setContentsMargins(20, 10, 20, 12);
    setBody(ui::Column{
        titleLine(),
        ui::Group("", ui::Row{"Buscar Empresa", Text1, Image1, "    Buscar NIT", Text2, Image2}),
        ui::Row{
            ui::Column{
                ui::Row{ui::heading("NOMBRE DE LA EMPRESA O INSTITUCIÓN"), ui::stretch,
                        *nitHeading},
                Grid1,
            },
            ui::Column{*yearHeading, List2},
        },
    });
    const char* hint = EMPRESASTX.empty()
                           ? "Aún no hay empresas: adicione una con el primer botón."
                           : "Elija la empresa y la gestión con Enter o con doble clic.";
    setBand(ui::Row{CMD_Add_Emp, CMD_Add_Gest, CMD_Mod_Emp, CMD_Del_Emp, CMD_Act_Ver, ui::stretch,
                    hint, ui::stretch, Command3});
}

void SelectorScreen::tieSearch(TextBox& box, Picture& magnifier, TextBox& other, Search search,
                               Field column) {
    // A changed search text voids the choice: the company, its years and the other box are
    // cleared. The search starts from the full list each time, not from the rows the last one
    // left, so deleting a letter brings companies back.
    box.onChange([this, &box, &other, search] {
        forgetCompany();
        other.setValue("");
        Grid1.setRows(search(EMPRESASTX, box.value()));
    });
    box.onEnterKey([this, column] { enterGrid(column); });
    box.onFocus([&magnifier](bool hasIt) { magnifier.setVisible(!hasIt); });
    // Sends the key presses of the box through eventFilter.
    box.installEventFilter(this);
}

// A key other than the two Enter keys drops the chosen code as soon as it is pressed, even one
// that leaves the text alone, such as an arrow. The year list stays until the text changes, but
// hasCompany already refuses the empty code. The event still goes on to the base filter, and
// entering the grid's name column chooses the current row anew.
bool SelectorScreen::eventFilter(QObject* searchBox, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) TxtCod_Emp.clear();
    }
    return Screen::eventFilter(searchBox, event);
}

// The buttons that work on an existing company run their form only after hasCompany has accepted
// the choice; adding a company needs none.
void SelectorScreen::tieButtons() {
    CMD_Add_Emp.onClick([this] { runForm(AddCompanyScreen(register_)); });
    CMD_Add_Gest.onClick([this] {
        if (hasCompany(information("No existe empresa para adicionar gestión", "Adicionar Gestión"),
                       "Adicionar Gestión")) {
            runForm(AddYearScreen(register_, TxtCod_Emp));
        }
    });
    CMD_Mod_Emp.onClick([this] {
        if (hasCompany(
                information("No existe empresa para modificar datos", "Modificación de Datos"),
                "Modificación de Datos")) {
            runForm(ModifyCompanyScreen(register_, TxtCod_Emp));
        }
    });
    CMD_Del_Emp.onClick([this] {
        if (hasCompany(information("No existe empresa para borrar", "Borrado de empresa"),
                       "Borrado de empresa ")) {
            runForm(DeleteCompanyScreen(register_, TxtCod_Emp));
        }
    });
    CMD_Act_Ver.onClick([this] { updateVersion(); });
    Command3.onClick([this] { finish(); });
    Command3.skipLeaveChecks();
}

void SelectorScreen::enterGrid(const Field& column) {
    // Column first, then focus: the focus handler calls followGrid, which goes by the column.
    // After a NIT search it finds NO_RUC and leaves no company chosen until the user moves to the
    // name column.
    Grid1.moveToColumn(column);
    Grid1.setFocus();
}

void SelectorScreen::followGrid() {
    if (!Grid1.isInColumn(EMPRESA)) {
        // Only the name column chooses a company; in the other one the choice is dropped.
        forgetCompany();
    } else if (const Row* company = Grid1.currentRow()) {
        chooseCompany(*company);
    } else {
        tell({"Seleccione Empresa o Institucion ", "Seleccion de Empresa"});
    }
}

// Makes this the chosen company and lists its fiscal years with the last one selected: three years
// give position 3, none gives 0.
void SelectorScreen::chooseCompany(const Row& company) {
    forgetCompany();
    const std::string code = trimmed(company[COD_EMP]);
    Entries gestionx;
    for (const Row& year : register_.years(code)) gestionx.push_back(trimmed(year[SDIR2]));

    // Set only once the years have been read; if that throws, forgetCompany has already left no
    // company chosen.
    TxtCod_Emp = code;
    // The latest is the one wanted nearly always.
    List2.setEntries(gestionx, static_cast<int>(gestionx.size()));
    Text1.setValue("");
    Text2.setValue("");
}

void SelectorScreen::forgetCompany() {
    TxtCod_Emp.clear();
    List2.setEntries({});
}

// Refuses a list without a selected entry first, then a company code or a year whose leading
// number is zero.
void SelectorScreen::chooseYear() {
    const std::string sdir2x = List2.entry();
    if (!passes({
            {sdir2x.empty(), {"Debe seleccionar la empresa ", "Empresa no Seleccionada"}},
            {leadingNumber(TxtCod_Emp) == 0,
             {"Debe seleccionar la Empresa ", "Empresa no Seleccionada"}},
            {leadingNumber(sdir2x) == 0,
             {"Debe seleccionar la Gestión ", "Gestión no Seleccionada"}},
        })) {
        return;
    }
    // Must be stored before finish(), as an empty chosen_ tells the caller that the launcher is to
    // end.
    chosen_ = {companyFolderName(TxtCod_Emp), sdir2x};
    notice("Espere....");
    finish();
}

bool SelectorScreen::hasCompany(const Message& noneExists, const std::string& title) {
    // The list may be older than the register, so the title row is looked up again: a company that
    // has gone since then counts as not chosen.
    const bool chosen = passes({
        {EMPRESASTX.empty(), noneExists},
        {TxtCod_Emp.empty() || !register_.titleRow(TxtCod_Emp),
         information("Seleccione empresa", title)},
    });
    // On refusal the focus goes to the name column, where a company can be chosen.
    if (!chosen) enterGrid(EMPRESA);
    return chosen;
}

void SelectorScreen::runForm(RegisterForm&& form) {
    form.run();
    // chosen_ is still empty here, so closing now ends the launcher; without a change the user
    // goes back to the grid.
    if (form.sw_crea_()) return finish();
    Grid1.setFocus();
}

void SelectorScreen::updateVersion() {
    if (!EMPRESASTX.empty()) {
        tell(information(
            "Para actualizar datos a la nueva versión, no debe existir empresas creadas ",
            "Actualización de Datos"));
        return enterGrid(EMPRESA);
    }
    VersionUpdateScreen().run();
    // Ends the launcher whatever was done in the form, since chosen_ stays empty.
    finish();
}

}  // namespace xud
