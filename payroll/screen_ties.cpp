#include "payroll/screen_ties.h"

#include "payroll/bonus/screens/aguinaldo_screen.h"
#include "payroll/bonus/screens/bonus_printing.h"
#include "payroll/bonus/screens/bonus_sheet_screen.h"
#include "payroll/bonus/tables.h"
#include "payroll/core/screens/about_box.h"
#include "payroll/core/screens/company_screen.h"
#include "payroll/core/screens/divisions_screen.h"
#include "payroll/core/screens/index_screen.h"
#include "payroll/core/screens/new_user_screen.h"
#include "payroll/core/screens/rates_screen.h"
#include "payroll/core/screens/rights_screen.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/employees/screens/employee_list_screen.h"
#include "payroll/exchange/screens/backup_screen.h"
#include "payroll/exchange/screens/import_screen.h"
#include "payroll/exchange/screens/ministry_screens.h"
#include "payroll/exchange/screens/tax_files_screen.h"
#include "payroll/exchange/tables.h"
#include "payroll/monthly/screens/balance_screen.h"
#include "payroll/monthly/screens/month_close_screen.h"
#include "payroll/monthly/screens/month_entry_screen.h"
#include "payroll/monthly/screens/opening_screen.h"
#include "payroll/sheets/screens/monthly_sheet_screen.h"
#include "payroll/sheets/screens/slip_screen.h"

namespace xud {

void tieScreens(PayrollWindow& window) {
    // Administration
    window.tie<AboutBox>("cn_acerc");
    window.tie<NewUserScreen>("CN_LLAVE");
    window.tie<RightsScreen>("cn_usuar");
    window.tie<RatesScreen>("pl_man_alab", labourRates());
    window.tie<RatesScreen>("pl_man_apat", employerRates());
    window.tie<DivisionsScreen>(
        "pl_divi", DivisionUse{{&pl_emple::layout(), &pl_emplm::layout()}, record::DIVISION});
    window.tie<CompanyScreen>("cn_empre");
    window.tie<IndexScreen>(
        "pl_index", std::vector{&pl_emple::layout(), &pl_divi::layout(), &pl_gen_pxls::layout(),
                                &pl_planag::layout(), &pl_planprim::layout()});

    // Employees
    window.tie<EmployeeListScreen>("pl_m_emp");

    // The monthly cycle
    window.tie<OpeningScreen>("pl_inic");
    window.tie<MonthEntryScreen>("pl_pplanilla");
    window.tie<MonthCloseScreen>("pl_cierre");
    window.tie<BalanceScreen>("pl_sal_a");

    // Sheets and slips
    const auto sheetPrinter = std::make_shared<report::Printer>(report::oficioLandscape());
    const auto slipPrinter = std::make_shared<report::Printer>(report::letterPortrait());
    window.tie<MonthlySheetScreen>("pl_planilla", sheetPrinter);
    window.tie<SlipScreen>("pl_papeleta", monthlySlips(), slipPrinter);

    // The aguinaldo
    window.tie<AguinaldoScreen>("pl_pplanillaag");
    window.tie<BonusSheetScreen>("pl_planillaag", sheetPrinter);
    window.tie<SlipScreen>("pl_papeletaag", bonusSlips(), slipPrinter);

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
