/*
 * Asks that the other users leave the program, then rebuilds the indexes of the given tables one
 * after another and closes.
 */
#include "payroll/core/screens/index_screen.h"

#include "payroll/core/indexes.h"
#include "platform/forms/application.h"
#include "platform/forms/wait_window.h"

namespace xud {

// Keeps only pointers to the layouts, so these must live as long as the screen.
IndexScreen::IndexScreen(PayrollWindow& payroll, std::vector<const Layout*> tables)
    : MenuScreen(payroll, "pl_index", "Mantenimiento de índices"), tables_(std::move(tables)) {
    setBody(ui::Group("Instrucción",
                      ui::paragraph("Para el mantenimiento de INDICES, debe realizar desde el "
                                    "computador principal. Si está trabajando en RED,  deben "
                                    "abandonar el sistema los demas usuarios.")));
    setBand(ui::Row{ui::stretch, Command1, Command2});
    setSize(460);

    Command1.onClick([this] { rebuild(); });
    Command2.onClick([this] { finish(); });
}

void IndexScreen::rebuild() {
    for (const Layout* table : tables_) {
        // For each table, since the message of a failure takes it down.
        showWaitWindow("P R O C E S A N D O... \r\r           Espere...", WaitPlace::at(15, 55));
        // Guards each table separately: `rebuildIndex` throws when a table is missing or in use,
        // and the others still get their turn.
        guarded([&] { rebuildIndex(folder(), *table); });
    }
    // After a table without a failure the wait window is still up, so it is removed here.
    clearWaitWindow();
    finish();
}

}  // namespace xud
