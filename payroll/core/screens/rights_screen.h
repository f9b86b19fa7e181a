#pragma once

#include <optional>

#include "payroll/core/screens/payroll_window.h"
#include "payroll/core/tables.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"
#include "platform/forms/grid.h"
#include "platform/tables/filled_row.h"

namespace xud {

/// Sets the rights of one user, or deletes one.
class RightsScreen : public MenuScreen {
public:
    explicit RightsScreen(PayrollWindow& payroll);

private:
    void select(const Row& user);
    void applyToPayrollModule();
    void save();
    void deleteSelected();
    void on_marca_op() { enable(true, {Chk_Plani, cmd_Plani}); }
    void off_marca_op() { enable(false, {Chk_Plani, cmd_Plani}); }

    Table users_{folder(), usuarios::layout()};
    Table options_{folder(), cn_opcio::layout()};
    Rows listed_ = users_.rows();
    std::optional<Row> selected_;
    /// The rights of the selected user. They outlast the grid's rows, which a refused user blanks.
    Rows CN_OPCIY;
    /// Those rights as the grid was filled with them.
    std::vector<FilledRow> filled_;

    ListBox List1{"List1"};
    TextBox txtnom_usue{"txtnom_usue", usuarios::usuario.width()};
    NumberBox txtno_usue{"txtno_usue", "99"};
    Grid Grid1{"Grid1",
               {
                   {"Módulo", cn_opcio::Modulo, 18},
                   {"Opción", cn_opcio::Opcion, 60},
                   {"", cn_opcio::UNO_CERO, 3, "9", GridColumn::Kind::tick},
               }};
    CheckBox Chk_Plani{"Chk_Plani", "Marca ó Desmarca todas las opciones de Planilla de Sueldos"};
    Button cmd_Plani{"cmd_Plani", "Aplicar planilla de Sueldos"};
    Button Command1{"Command1", "Elimina Usuario"};
    Button Cmd_Acepta{"Cmd_Acepta", "&Grabar", "voq_disco_24.bmp"};
    CancelButton cmd_cancela{"cmd_cancela", "Salir "};
};

}  // namespace xud
