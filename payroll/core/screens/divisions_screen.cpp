/*
 * Shows the list of divisions and opens one panel for adding, modifying and deleting. A button of
 * the list calls `showEntry`, which notes the mode in `sw_op`, fills the boxes and keeps their
 * first state in `filled_`. `accept` then checks the input and calls the write function of the
 * mode, without knowing which it is. Success leads back to a list read anew, and a refusal keeps
 * the panel open. The buttons of the list are disabled while the panel is shown.
 */
#include "payroll/core/screens/divisions_screen.h"

#include "common/screens/settings.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace xud {

using namespace pl_divi;

namespace {

Message information(const char* text, const char* title = "Entra de datos") {
    return {text, title, Icon::information};
}

}  // namespace

const DivisionsScreen::Mode DivisionsScreen::adding{
    "Adicionar", true,
    [](Divisions& divisions, const Row& typed, const FilledRow&) {
        // `plainly` turns the simple refusal into the type that the write functions of all modes
        // share.
        return plainly(divisions.add(typed, waitForOtherUser));
    },
    information("     Datos ingresados  ")};
const DivisionsScreen::Mode DivisionsScreen::modifying{
    "Modificar", true,
    [](Divisions& divisions, const Row& typed, const FilledRow& filled) {
        return divisions.modify(typed, filled, waitForOtherUser);
    },
    information("       Datos modificados  ", "modificación de datos")};
// Takes no input: the panel only shows the division, so the user can check it before accepting.
const DivisionsScreen::Mode DivisionsScreen::deleting{
    "Borrar", false,
    [](Divisions& divisions, const Row& typed, const FilledRow&) {
        return plainly(divisions.remove(typed, waitForOtherUser));
    },
    information("    Datos Borrados", "Borrado de datos")};

DivisionsScreen::DivisionsScreen(PayrollWindow& payroll, const DivisionUse& use)
    : MenuScreen(payroll, "pl_divi", "Editar Division", frames::header), divisions_(folder(), use) {
    entry_.hold(ui::Column{
        ui::Form{
            {"Código Division :", code_},
            {"Nombre Division :", name_},
            {"Orden(Impresion):", printOrder_},
            {"Razon Social :", legalName_},
            {"Nro. N.I.T. :", nit_},
            {"Rama de Actividad :", activity_},
            {"Direccion :", address_},
            {"Nro. Patronal :", employerNumber_},
            {"Telefonos :", ui::Row{telephones_, ui::hint("(Máximo 2 números de teléfono)")}},
        },
        ui::Row{ui::stretch, Cmd_Aceptar, Cmd_Cancelar},
    });
    setBody(ui::Column{Grid1, entry_});
    setBand(ui::Row{ui::stretch, Cmd_Adicionar, Cmd_Editar, Cmd_Borrar, Cmd_Salir});
    setSize(720, 590);

    // The code is what `modify` and `remove` find the row by, so an edited code would reach a
    // different division.
    code_.setDisplayOnly();
    Grid1.setRows(divisions_.byCode());
    showList();

    Cmd_Adicionar.onClick([this] { add(); });
    Cmd_Editar.onClick([this] { takeCurrent(modifying); });
    Cmd_Borrar.onClick([this] { takeCurrent(deleting); });
    Cmd_Salir.onClick([this] { finish(); });
    Cmd_Aceptar.onClick([this] { accept(); });
    Cmd_Cancelar.onClick([this] { showList(); });
}

void DivisionsScreen::add() {
    // The code is only a proposal. If another user stores the same one while the panel is open,
    // `Divisions::add` refuses it.
    showEntry(adding, rowOf(pl_divi::layout(), {{No_Divi, divisions_.nextCode()}}));
}

void DivisionsScreen::takeCurrent(const Mode& mode) {
    const Row* listed = Grid1.currentRow();
    // Reads the division from the table again, since the row in the list may be out of date. No
    // current row and a division deleted meanwhile both end in the same notice.
    const auto division = listed != nullptr ? divisions_.find((*listed)[No_Divi]) : std::nullopt;
    if (!division) return notice(Divisions::notFound);
    showEntry(mode, *division);
}

void DivisionsScreen::showList() {
    // Moves the focus out of the panel first, since Qt would otherwise pick a new place for it
    // when the focused box is hidden.
    Grid1.setFocus();
    entry_.hide();
    enable(true, {Cmd_Adicionar, Cmd_Editar, Cmd_Borrar, Cmd_Salir});
}

void DivisionsScreen::showEntry(const Mode& mode, const Row& division) {
    sw_op = &mode;
    code_.setValue(division[No_Divi]);
    printOrder_.setValue(division[No_Orden]);
    nit_.setValue(division[No_NIT]);
    enable(mode.takesInput, {printOrder_, nit_});
    for (FieldBox* box : texts_) {
        box->setValue(trimmed(division[box->field]));
        box->setEnabled(mode.takesInput);
    }

    // Must come after every box is filled. It keeps the boxes' own values beside the row, so that
    // a value changed merely by trimming or by its box does not count as typed by the user.
    filled_.emplace(division, typed());

    entry_.setHeading(mode.title);
    entry_.show();
    // A stray Enter must not delete.
    mode.takesInput ? name_.setFocus() : Cmd_Cancelar.setFocus();
    enable(false, {Cmd_Adicionar, Cmd_Editar, Cmd_Borrar, Cmd_Salir});
}

Row DivisionsScreen::typed() const {
    Row division =
        rowOf(pl_divi::layout(),
              {{No_Divi, code_.value()}, {No_Orden, printOrder_.value()}, {No_NIT, nit_.value()}});
    // Leaves out the blanks around the text, just as `showEntry` does when it fills the boxes.
    for (const FieldBox* box : texts_) division.set(box->field, box->trimmedValue());
    return division;
}

void DivisionsScreen::accept() {
    if (!passes({
            {code_.isZero(), information("Ingrese el Código ")},
            {name_.isBlank(), information("Ingrese el nombre "), &name_},
            {printOrder_.isZero(),
             information("Ingrese el numero de orden, para la impresion de la Planilla "),
             &printOrder_},
        })) {
        return;
    }
    if (const SaveRefusal refusal = sw_op->write(divisions_, typed(), *filled_)) {
        // Empty when the division is no longer stored; the panel then keeps what was typed.
        const std::optional<Row> stored = divisions_.find(code_.whole());
        if (refusal->fillAnew) Grid1.setRows(divisions_.byCode());
        // Fills the panel with the stored values and renews `filled_`, so the next attempt is
        // compared with the current row and not with the old one.
        if (refusal->fillAnew && stored) showEntry(*sw_op, *stored);
        tell(refusal->message);
        // `showEntry` has already placed the focus if the panel was filled again; in the other
        // cases it goes to the cancel button.
        if (!refusal->fillAnew || !stored) Cmd_Cancelar.setFocus();
        return;
    }
    tell(sw_op->done);
    showList();
    // Reads the whole list again, which also brings in what other users have changed.
    Grid1.setRows(divisions_.byCode());
}

}  // namespace xud
