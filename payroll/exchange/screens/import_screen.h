#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"

namespace xud {

class ImportScreen : public MenuScreen {
public:
    explicit ImportScreen(PayrollWindow& payroll);

private:
    void browse();
    void importNow();

    Picture picture_{"Image1", "Voq_Importa.BMP", 32};
    TextBox TxtRuta{"TxtRuta", longestTypedPath};
    Button CmdExaminar{"CmdExaminar", "&Examinar", "voq_carpeta.bmp"};
    Button CmdImportar{"CmdImportar", "&Importar", "voq_aceptar_24.bmp"};
    ExitButton CmdSalir{"CmdSalir"};
};

}  // namespace xud
