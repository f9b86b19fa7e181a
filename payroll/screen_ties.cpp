#include "payroll/screen_ties.h"

#include "payroll/core/screens/new_user_screen.h"

namespace xud {

void tieScreens(PayrollWindow& window) {
    // Administration
    window.tie<NewUserScreen>("CN_LLAVE");

    // Employees

    // The monthly cycle

    // Sheets and slips

    // The aguinaldo

    // Files for the authorities

    // Backup and import
}

}  // namespace xud
