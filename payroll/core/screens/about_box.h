#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "platform/forms/buttons.h"

namespace xud {

/// Touches neither the tables nor the menu, so it can be opened over any screen.
class AboutBox : public Screen {
public:
    explicit AboutBox(PayrollWindow& payroll);

private:
    void paintEvent(QPaintEvent* event) override;

    AcceptButton Cmd_Aceptar{"Cmd_Aceptar", "Aceptar"};
    PictureButton Cmd_Salir{"Cmd_Salir", {"voq_noo.bmp", "voq_sii.bmp", "voq_sii.bmp"}, 36};
};

}  // namespace xud
