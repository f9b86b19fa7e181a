#pragma once

#include "payroll/core/screens/payroll_window.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/exchange/ministry_layout.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"
#include "platform/forms/grid.h"

namespace xud {

/// Shows a closed month in one of the labour ministry's layouts, and exports it. It holds the
/// layout's work table exclusively, so one user at a time has it open.
class MinistryScreen : public MenuScreen {
protected:
    /// For the columns of the grid that are neither plain amounts nor whole numbers.
    using SpecialFormats = std::vector<std::pair<Field, NumberFormat>>;

    MinistryScreen(PayrollWindow& payroll, const std::string& name, const Frame& frame,
                   const MinistryLayout& ministry, const SpecialFormats& formats = {});

    /// Fills the grid, and tells whether the month is closed.
    bool load(std::int64_t month);
    Check yearCheck() const;

    Table months_{folder(), pl_emplm::layout()};

    NumberBox TxtNo_Mes{"TxtNo_Mes", "99"};
    TextBox TxtNom_Mes{"TxtNom_Mes", 12};
    NumberBox TxtNo_Anio{"TxtNo_Anio", "9999"};
    Grid Grid1;
    Button CmdExportar{"CmdExportar", "&Exportar", "voq_XLS_16.BMP"};
    ExitButton CmdSalir{"CmdSalir", "Salir "};

private:
    static std::vector<GridColumn> gridColumns(const WorkbookLayout& workbook,
                                               const SpecialFormats& formats);
    void chooseMonth();

    const MinistryLayout& ministry_;
    Table workTable_{Table::create(folder(), ministry_.workTable)};

    DropList CMB_Periodo{"CMB_Periodo", monthNames(), 1};
};

class MinistryBefore2018Screen : public MinistryScreen {
public:
    explicit MinistryBefore2018Screen(PayrollWindow& payroll);
};

/// Also the way into the closed-month editor.
class MinistryFrom2018Screen : public MinistryScreen {
public:
    explicit MinistryFrom2018Screen(PayrollWindow& payroll);

private:
    static SpecialFormats specialFormats();
    void correct();

    Table parameters_{folder(), pl_codig::layout()};
    Table divisions_{folder(), pl_divi::layout()};
    Table branches_{folder(), cn_sucur::layout()};
    std::optional<std::int64_t> picked_;  ///< The code of the employee whose row was picked.

    Button CmdModificar{"CmdModificar", "&Modificar", "Voq_Lv_Edit.BMP"};
};

}  // namespace xud
