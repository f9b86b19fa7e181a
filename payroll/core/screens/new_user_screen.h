#pragma once

#include "common/passwords.h"
#include "payroll/core/screens/payroll_window.h"
#include "payroll/core/tables.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"

namespace xud {

class NewUserScreen : public MenuScreen {
public:
    explicit NewUserScreen(PayrollWindow& payroll);

private:
    void accept();

    Table users_{folder(), usuarios::layout()};

    Picture key_{"Image1", "voq_llave.bmp", 64};
    TextBox txtusuario{"txtusuario", usuarios::usuario.width()};
    TextBox txtclave{"txtclave", longestPassword, TextBox::Kind::password};
    TextBox txtrclave{"txtrclave", longestPassword, TextBox::Kind::password};
    AcceptButton Cmd_Ok{"Cmd_Ok", "Aceptar"};
    CancelButton Cmd_nOk{"Cmd_nOk", "Cancelar"};
};

}  // namespace xud
