#include "payroll/core/screens/rights_screen.h"

#include <algorithm>

#include "common/screens/settings.h"
#include "payroll/core/users.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace xud {

RightsScreen::RightsScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "cn_usuar", "Usuarios", frames::tight) {
    const char* hint =
        "Para habilitar ó deshabilitar las diferentes opciones marque en la CASILLA DE "
        "VERIFICACION.";
    setBody(ui::Row{
        ui::Column{
            ui::Group("Seleccione Usuario :", List1),
            ui::Group("Usuario Seleccionado:", ui::Row{txtnom_usue, txtno_usue}),
            ui::Group("  Eliminar Usuario  ", Command1),
        },
        ui::Group("OPCIONES:",
                  ui::Column{
                      ui::hint(hint),
                      Grid1,
                      ui::Row{Chk_Plani, ui::stretch, cmd_Plani},
                  }),
    });
    setBand(ui::Row{ui::stretch, Cmd_Acepta, cmd_cancela});
    // From the list straight to the rights; deleting comes after them.
    setTabOrder(&cmd_cancela, &Command1);

    Entries names;
    for (const Row& user : listed_) names.push_back(trimmed(user[usuarios::usuario]));
    List1.setEntries(names);
    List1.setFixedWidth(180);
    txtnom_usue.setDisplayOnly();
    txtno_usue.setDisplayOnly();
    Grid1.setVisibleRows(20);
    Grid1.setMinimumWidth(Grid1.sizeHint().width());
    off_marca_op();

    List1.onChange([this] {
        if (List1.value() != 0) select(listed_.at(List1.value() - 1));
    });
    Grid1.onEdit([this](Row&) { CN_OPCIY = Grid1.rows(); });
    cmd_Plani.onClick([this] { applyToPayrollModule(); });
    Command1.onClick([this] { deleteSelected(); });
    Cmd_Acepta.onClick([this] { save(); });
    cmd_cancela.onClick([this] { finish(); });
}

void RightsScreen::select(const Row& user) {
    if (hasFixedRights(user)) {
        Grid1.setRows({});
        tell({"Acceso Denegado!!!  ", "Acceso Denegado", Icon::stop});
        List1.setFocus();
        return;
    }
    CN_OPCIY = rightsOf(user, options_);
    filled_ = filledRights(CN_OPCIY);
    selected_ = user;
    txtnom_usue.setValue(trimmed(user[usuarios::usuario]));
    txtno_usue.setValue(user[usuarios::no_usuario]);
    Grid1.setRows(CN_OPCIY);
    if (CN_OPCIY.empty()) return notice("No existen Datos");
    Grid1.moveToColumn(cn_opcio::UNO_CERO);
    on_marca_op();
}

void RightsScreen::applyToPayrollModule() {
    using namespace cn_opcio;
    const RowFilter ofPayroll = where(no_modulos, payrollModule);
    for (Row& right : CN_OPCIY) {
        if (ofPayroll(right)) right.set(UNO_CERO, Chk_Plani.value() ? 1 : 0);
    }
    Grid1.setRows(CN_OPCIY);
    Grid1.moveToRow(std::ranges::find_if(CN_OPCIY, ofPayroll) - CN_OPCIY.begin());
}

void RightsScreen::save() {
    if (txtnom_usue.isBlank()) return tell({"Seleccione Usuario ", "Usuario"});
    saveRights(users_, selected_.value(), CN_OPCIY, filled_, waitForOtherUser);
    finish();
}

void RightsScreen::deleteSelected() {
    if (!passes({
            {txtnom_usue.isBlank(),
             {"Seleccione Usuario", "Selección de Usuario", Icon::information},
             &List1},
            {selected_ && isPermanent(*selected_),
             {"Acceso Denegado!!! el usuario seleccionado no debe ser borrado ",
              "Borrado de Usuario", Icon::stop},
             &List1},
        })) {
        return;
    }
    const std::string who = "El Usuario " + txtnom_usue.value();
    if (!ask({who + " Será Borrado \r\r   Desea Realmente Eliminar ? ", "Borrado de Usuario ",
              Icon::question})) {
        return List1.setFocus();
    }
    deleteUser(users_, selected_.value(), waitForOtherUser);
    finish({who + " Fue Borrado ", "Borrado de Usuario", Icon::information});
}

}  // namespace xud
