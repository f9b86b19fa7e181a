/*
 * Puts the list of divisions and the panel for a single one on the same screen. The static modes
 * hold what differs between adding, modifying and deleting, so `accept` needs no branch for each.
 * The text fields are handled together through `texts_`, while the code, the print order and the
 * NIT are numbers and are handled one by one.
 */
#pragma once

#include <array>

#include "payroll/core/divisions.h"
#include "payroll/core/screens/payroll_window.h"
#include "payroll/core/tables.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"

namespace xud {

/// The list of divisions, under which a panel opens to add, modify or delete one.
class DivisionsScreen : public MenuScreen {
public:
    DivisionsScreen(PayrollWindow& payroll, const DivisionUse& use);

private:
    struct Mode {
        const char* title = nullptr;
        // When false, the boxes are disabled and the focus starts on the cancel button.
        bool takesInput = false;
        /// Of what was typed in the panel, filled as `filled`.
        SaveRefusal (*write)(Divisions&, const Row& typed, const FilledRow& filled) = nullptr;
        // What the user is told once the write has succeeded.
        Message done;
    };
    static const Mode adding;
    static const Mode modifying;
    static const Mode deleting;

    /// A box for a text field, named after it.
    struct FieldBox : TextBox {
        // Takes the name and the width from the field, so the box follows the table's layout.
        explicit FieldBox(const TextField& shown)
            : TextBox(std::string(shown.name()), shown.width()), field(shown) {}

        TextField field;
    };

    void add();
    void takeCurrent(const Mode& mode);
    void showList();
    void showEntry(const Mode& mode, const Row& division);
    Row typed() const;
    void accept();

    Divisions divisions_;
    // Points to one of the static modes, and is null until the panel first opens. `showEntry` sets
    // it before it shows the panel, whose accept button leads to the use of it.
    const Mode* sw_op = nullptr;
    std::optional<FilledRow> filled_;  ///< The panel as it was filled.

    Grid Grid1{"Grid1",
               {
                   {"Código", pl_divi::No_Divi, 7, "999"},
                   {"Nombre", pl_divi::Nom_Divi, 50},
                   {"Orden Impresion", pl_divi::No_Orden, 16, "99"},
               }};
    Button Cmd_Adicionar{"Cmd_Adicionar", "&Adicionar", "Voq_PLANI.BMP"};
    Button Cmd_Editar{"Cmd_Editar", "&Editar", "Voq_Lv_Edit.BMP"};
    Button Cmd_Borrar{"Cmd_Borrar", "&Borrar", "voq_cancelar_24.bmp"};
    ExitButton Cmd_Salir{"Cmd_Salir"};

    Panel entry_{"Entrada"};
    NumberBox code_{"NO_DIVI", "999"};
    FieldBox name_{pl_divi::Nom_Divi};
    NumberBox printOrder_{"NO_ORDEN", "99"};
    FieldBox legalName_{pl_divi::Razon_S};
    NumberBox nit_{"NO_NIT", "999999999999999"};
    FieldBox activity_{pl_divi::RActividad};
    FieldBox address_{pl_divi::Direccion};
    FieldBox employerNumber_{pl_divi::NoPatronal};
    FieldBox telephones_{pl_divi::Telfs};
    // The boxes that `showEntry` fills and enables and that `typed` reads. A new text field needs
    // its box here as well as in the form, or its value is neither shown nor stored.
    const std::array<FieldBox*, 6> texts_{&name_,    &legalName_,      &activity_,
                                          &address_, &employerNumber_, &telephones_};
    AcceptButton Cmd_Aceptar{"Cmd_Aceptar"};
    CancelButton Cmd_Cancelar{"Cmd_Cancelar"};
};

}  // namespace xud
