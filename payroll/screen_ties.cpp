#include "payroll/screen_ties.h"

#include "payroll/core/screens/new_user_screen.h"
#include "payroll/employees/screens/employee_list_screen.h"
#include "payroll/exchange/screens/backup_screen.h"
#include "payroll/exchange/screens/import_screen.h"
#include "payroll/exchange/screens/ministry_screens.h"
#include "payroll/exchange/screens/tax_files_screen.h"

namespace xud {

void tieScreens(PayrollWindow& window) {
    // Administration
    window.tie<NewUserScreen>("CN_LLAVE");

    // Employees
    window.tie<EmployeeListScreen>("pl_m_emp");

    // The monthly cycle

    // Sheets and slips

    // The aguinaldo

    // Files for the authorities
    window.tie<TaxFilesScreen>("pl_exp_p");
    window.tie<MinistryBefore2018Screen>("pl_trixls");
    window.tie<MinistryFrom2018Screen>("pl_mesxls");

    // Backup and import
    window.tie<BackupScreen>("cn_backs", BackupScreen::Mode::exit);
    window.tie<BackupScreen>("cn_backn", BackupScreen::Mode::utility);
    window.tie<ImportScreen>("pl_ddos");
}

}  // namespace xud
