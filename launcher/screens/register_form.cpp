/*
 * Gives the forms that change the company register their common body: boxes, buttons, messages and
 * the steps around a save. A derived form picks one of two layouts, fills the boxes through
 * showCompany and showPeriodOf, and supplies accept(), which the Aceptar button calls. There it
 * can ask with confirmed(), check with isFilledIn(), run the write under processing() and close
 * with conclude(), or stop at giveUp(). The wording is held by reference, not copied.
 */
#include "launcher/screens/register_form.h"

#include "platform/forms/messages.h"

namespace xud {
namespace {

// Shared by the company group and the year panel, so that their labels take the same width.
constexpr int labelWidth = 124;

/// An empty mark takes the same room, so that the boxes end in line.
ui::Item mark(const std::string& text) {
    auto* label = new StyledText(text, TextStyle::heading);
    label->setColour(colour::warning);
    label->setFixedWidth(8);
    return *label;
}

}  // namespace

ui::Item warningHead(const std::string& warning) {
    return ui::Column{
        ui::warning(warning),
        ui::paragraph("Si el SOFTWARE CONTABLE \"QIZ-VOQ\" está trabajando en RED de Computadoras, "
                      "deben abandonar los demas usuarios."),
    };
}

RegisterForm::RegisterForm(CompanyRegister& companies, const Wording& wording)
    : Screen(wording.name, wording.caption),
      register_(companies),
      txtempresa("txtempresa", wording.nameLength),
      wording_(wording) {
    for (LineEdit* box :
         std::initializer_list<LineEdit*>{&txtciudad, &txtno_telf, &txtno_ruc, &txtptronal}) {
        box->setColumns(26);
    }
    // accept() is pure virtual here; the call waits for a click, when the derived form is fully
    // built.
    CMD_Aceptar.onClick([this] { accept(); });
    CMD_Cancelar.onClick([this] { finish(); });
}

void RegisterForm::layOutWithYear(QWidget& year) {
    // Kept so that isFilledIn can point to the control that lacks a year.
    year_ = &year;
    yearAndPeriod.hold(ui::Form(
        {
            {"Año (Inicio Periodo):", ui::Row{year, mark("*")},
             "Periodo :", ui::Row{cmbPeriodo, mark("*")}},
        },
        {labelWidth}));
    layOut("*", yearAndPeriod);
    setBand(
        ui::Row{mark("*"), ui::hint("Datos requeridos"), ui::stretch, CMD_Aceptar, CMD_Cancelar});
}

void RegisterForm::layOutAbove(const ui::Item& below) {
    // No required marks and no legend here, and year_ stays null.
    layOut("", below);
    setBand(ui::Row{ui::stretch, CMD_Aceptar, CMD_Cancelar});
}

void RegisterForm::layOut(const std::string& requiredMark, const ui::Item& below) {
    setSize(formWidth);
    setBody(ui::Column{
        warningHead(wording_.warning),
        ui::Group(wording_.heading,
                  ui::Form(
                      {
                          {wording_.nameLabel, ui::Row{txtempresa, mark(requiredMark)}},
                          {"Ciudad :", ui::Row{txtciudad, mark(requiredMark)}},
                          {"Dirección :", ui::Row{txtdireccion, mark("")}},
                          {"Teléfono :", txtno_telf},
                          {"NIT :", txtno_ruc},
                          {"No. Patronal :", txtptronal},
                      },
                      {labelWidth})),
        below,
    });
}

void RegisterForm::showCompany(const RegisterData& company) {
    txtempresa.setValue(company.name);
    txtciudad.setValue(company.city);
    txtdireccion.setValue(company.address);
    txtno_telf.setValue(company.telephone);
    txtno_ruc.setValue(company.nit);
    txtptronal.setValue(company.employerNumber);
}

void RegisterForm::showPeriodOf(const Row& row) {
    // The type follows from the month in which the fiscal year starts; a month without a type
    // leaves the list empty.
    cmbPeriodo.setValue(fiscalYearTypeOf(row[empresas::FECHA_INI].month()));
    if (cmbPeriodo.isEmpty()) tell({"Error en periodo ", "Inicializa periodo", Icon::information});
}

void RegisterForm::enableEntries(bool on) {
    enable(on,
           {txtempresa, txtciudad, txtdireccion, txtno_telf, txtno_ruc, txtptronal, yearAndPeriod});
}

void RegisterForm::giveUp(const Message& why) {
    // An empty RegisterData blanks the boxes, so that no stale company stays in sight behind the
    // message.
    showCompany({});
    cmbPeriodo.setValue(0);
    enableEntries(false);
    CMD_Aceptar.setEnabled(false);
    tell(why);
    // Aceptar has just been disabled, so the focus goes to the button that still works.
    CMD_Cancelar.setFocus();
}

RegisterData RegisterForm::typedCompany() const {
    return {.name = txtempresa.trimmedValue(),
            .city = txtciudad.trimmedValue(),
            .address = txtdireccion.trimmedValue(),
            .telephone = txtno_telf.whole(),
            .nit = txtno_ruc.whole(),
            .employerNumber = txtptronal.trimmedValue()};
}

bool RegisterForm::confirmed() const {
    return confirmedDespite(std::string(wording_.questionOpening) +
                            "\"QIZ-VOQ\" está  \n"
                            "trabajando en RED de Computadoras, \n"
                            "deben abandonar los demas usuarios.  ");
}

bool RegisterForm::confirmedDespite(const std::string& warning) const {
    return ask({"ADVERTENCIA!!!         \n\n" + warning + "\n\n" + wording_.question,
                wording_.questionTitle, Icon::stop});
}

bool RegisterForm::isFilledIn(bool hasYear) {
    const auto missing = [this](const char* text) {
        return Message{text, wording_.checksTitle, Icon::information};
    };
    // Each entry holds the condition that fails, its message and the control at fault, from the
    // top of the form down. hasYear comes from the caller because the year control belongs to the
    // derived form.
    return passes({
        {txtempresa.isBlank(), missing(nameMissing), &txtempresa},
        {txtciudad.isBlank(), missing(cityMissing), &txtciudad},
        {!hasYear, missing("Seleccione el año"), year_},
        {cmbPeriodo.isEmpty(), missing("Seleccione el Periodo"), &cmbPeriodo},
    });
}

void RegisterForm::conclude() {
    // SelectorScreen::runForm reads this through sw_crea_() once the form has closed, and then
    // closes the selector too.
    changed_ = true;
    enableEntries(false);
    enable(false, {CMD_Aceptar, CMD_Cancelar});
    finish(wording_.restart);
}

}  // namespace xud
