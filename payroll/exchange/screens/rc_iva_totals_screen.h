#pragma once

#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/grid.h"
#include "platform/forms/screen.h"

namespace xud {

/// Shows the rows that a month's RC-IVA file would hold, with their totals.
class RcIvaTotalsScreen : public Screen {
public:
    explicit RcIvaTotalsScreen(Rows selection);

private:
    static constexpr NumberFormat totalFormat = "99,999,999.99";

    Grid Grid1;
    NumberBox TxtGanado{"TxtGanado", totalFormat};
    NumberBox TxtFormulario{"TxtFormulario", totalFormat};
    NumberBox TxtIva{"TxtIva", totalFormat};
    NumberBox TxtSiguiente{"TxtSiguiente", totalFormat};
    GridTotals totals_;
    ExitButton CmdSalir{"CmdSalir"};
};

}  // namespace xud
