/*
 * Asks for a supervisor password in a modal dialog and reports whether a right one was given.
 * Accepting checks the typed text and closes the dialog only on a match, while cancelling closes
 * it with accepted_ still false. PL_CLAVE reads that flag after run() returns, so leaving in any
 * way but a match counts as a refusal.
 */
#include "payroll/core/screens/supervisor_dialog.h"

#include "common/passwords.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/messages.h"
#include "platform/forms/screen.h"

namespace xud {
namespace {

class SupervisorDialog : public Screen {
public:
    explicit SupervisorDialog(const InstallTree& install)
        : Screen("PL_CLAVE", "CONTRASEÑA", {.band = Band::none, .border = 0, .closeBox = true}) {
        setBody(ui::Group("", ui::Row{key_, ui::Form{{"Contraseña:", txtclave}}}));
        setBand(ui::Row{ui::stretch, Cmd_Aceptar, Cmd_Cancelar});

        // The handler keeps a reference to install, which must therefore outlive the dialog.
        Cmd_Aceptar.onClick([this, &install] {
            accepted_ = isSupervisorPassword(install, txtclave.value());
            if (accepted_) return finish();
            tell({"USUARIO NO AUTORIZADO", "CONTRASEÑA", Icon::stop});
            // A refused password leaves the dialog open, ready for another try.
            txtclave.setFocus();
        });
        Cmd_Cancelar.onClick([this] { finish(); });
    }

    bool accepted() const { return accepted_; }

private:
    bool accepted_ = false;

    Picture key_{"Image1", "voq_llave.bmp", 48};
    TextBox txtclave{"txtclave", longestPassword, TextBox::Kind::password};
    AcceptButton Cmd_Aceptar{"Cmd_Aceptar"};
    CancelButton Cmd_Cancelar{"Cmd_Cancelar"};
};

}  // namespace

bool PL_CLAVE(const InstallTree& install) {
    SupervisorDialog dialog(install);
    dialog.run();
    return dialog.accepted();
}

}  // namespace xud
