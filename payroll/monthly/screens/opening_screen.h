#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/monthly/payroll_opening.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"

namespace xud {

class OpeningScreen : public MenuScreen {
public:
    explicit OpeningScreen(PayrollWindow& payroll);

private:
    bool isFirstTime() const { return OpG_tipo_apertura.value() == 1; }
    void followKind();
    void accept();

    PayrollOpening opening_{folder()};

    Label lblperiodo{"lblperiodo", "PERIODO  :  " + context().year.span(), TextStyle::title};
    OptionGroup OpG_tipo_apertura;
    Panel firstTime_;
    DropList cmbNom_mes;
    Panel fromPreviousYear_;
    DateBox txtfecha{"txtfecha"};
    TextBox txtrutae_{"txtrutae_", 60};
    AcceptButton Cmd_Ok{"Cmd_Ok", "Solo graba sin imprimir"};
    CancelButton Cmd_nOk{"Cmd_nOk", "Salir "};
};

}  // namespace xud
