#include "payroll/core/screens/new_user_screen.h"

#include "common/screens/settings.h"
#include "payroll/core/users.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace xud {
namespace {

Message error(const char* text) {
    return {text, "Error", Icon::information};
}

}  // namespace

NewUserScreen::NewUserScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "CN_LLAVE", "Agregar usuario", frames::tight) {
    setBody(ui::Column{
        ui::title("Crear un nuevo usuario"),
        ui::Group("",
                  ui::Row{
                      key_,
                      ui::Form{
                          {"Nombre de usuario :", txtusuario},
                          {"Contraseña :", txtclave},
                          {"Confirmar contraseña :", txtrclave},
                      },
                  }),
    });
    setBand(ui::Row{ui::stretch, Cmd_Ok, Cmd_nOk});

    Cmd_Ok.onClick([this] { accept(); });
    Cmd_nOk.onClick([this] { finish(); });
}

void NewUserScreen::accept() {
    if (!passes({
            {txtusuario.isBlank(), error("        Ingrese datos del usaurio                 "),
             &txtusuario},
            {txtclave.isBlank(), error("        Ingrese contraseña                "), &txtclave},
            {txtrclave.isBlank(), error("        Ingrese confirmar contraseña                 "),
             &txtrclave},
            {txtclave.trimmedValue() != txtrclave.trimmedValue(),
             error(" La confirmación de la contraseña no es igual a la  contraseña    "),
             &txtclave},
        })) {
        return;
    }
    const std::string name = txtusuario.trimmedValue();
    if (refused(addUser(users_, name, txtclave.value(), waitForOtherUser))) {
        txtusuario.setValue("");
        txtusuario.setFocus();
        return;
    }
    notice("USUARIO  " + name + "    REGISTRADO");
    finish();
}

}  // namespace xud
