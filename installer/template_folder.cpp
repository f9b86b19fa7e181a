/*
 * Fills a company-year folder with its starting tables, some empty and some with rows that are
 * fixed or computed here. Each row is built against the layout of its own table and handed to
 * `Table::create` together with it. The menu options are derived from the payroll program's menu,
 * and the operator's rights in the same pass, so that the two stay in step. The passwords arrive
 * in stored form and are entered unchanged.
 */
#include "installer/template_folder.h"

#include "common/company_record.h"
#include "common/remedies.h"
#include "payroll/bonus/tables.h"
#include "payroll/core/main_menu.h"
#include "payroll/core/month_status.h"
#include "payroll/core/tables.h"
#include "payroll/employees/payroll_record.h"
#include "payroll/exchange/tables.h"

namespace xud {
namespace {

Rows months() {
    using namespace pl_ctrlm;
    Rows rows;
    for (int month = 1; month <= 12; ++month) {
        rows.push_back(rowOf(
            layout(),
            {{NO_MES, month}, {NOM_MES, MES_LITERAL(month)}, {PROCESADO, status::unprocessed}}));
    }
    return rows;
}

Row parameters() {
    using namespace pl_codig;
    return rowOf(layout(), {
                               {SalMinNa, 3300},
                               {SW_BANTIG, 3},
                               {L_Cta_IV, 10},
                               {L_IMxRC, 1.71_dec},
                               {L_Com_AFP, 0.50_dec},
                               {L_FONVI, 0},
                               {L_IVA, 13},
                               {L_ASA, 0.50_dec},
                               {L_ANS13, 1.15_dec},
                               {L_ANS25, 5.74_dec},
                               {L_ANS35, 11.48_dec},
                               {P_SAxRP, 1.71_dec},
                               {P_FONVI, 2},
                               {P_INFOCAL, 0},
                               {P_CNSS, 10},
                               {P_APS, 3.50_dec},
                           });
}

Rows tablesToImport() {
    Rows rows;
    for (const char* table : importedTables()) {
        rows.push_back(rowOf(pl_dbfs::layout(), {{pl_dbfs::campo, table}}));
    }
    return rows;
}

/// A row of CN_OPCIO for every bar that opens a screen, and the two users with their rights.
void writeUsers(const Folder& folder, const FirstUsers& passwords) {
    using namespace cn_opcio;
    // The two grow together, by one row and one character for each screen, so the character at a
    // given position belongs to the option at that position.
    Rows options;
    std::string operatorRights;
    for (const Popup& popup : payrollPopups()) {
        int number = 0;
        for (const MenuBar& bar : popup.bars) {
            // Counted before the skip, so that `no_bar` is the place within the popup. Where the
            // second of three bars opens nothing, the rows get 1 and 3, and the rights only two
            // characters.
            ++number;
            if (bar.opens.empty() || popupNamed(bar.opens) != nullptr) continue;
            options.push_back(rowOf(layout(), {{Modulo, "Planilla de Sueldos"},
                                               {Opcion, trimmed(bar.prompt)},
                                               {UNO_CERO, 0},
                                               {no_modulos, payrollModule},
                                               {nom_bar, popup.name},
                                               {no_bar, number}}));
            // The operator gets a '0' for these two screens alone; a screen added to the menu gets
            // a '1' unless it is named here.
            operatorRights += bar.opens == "CN_LLAVE" || bar.opens == "cn_usuar" ? '0' : '1';
        }
    }
    Table::create(folder, layout(), options);

    const auto user = [](int number, const char* name, const std::string& password,
                         const std::string& rights) {
        using namespace usuarios;
        // `layout` needs its namespace here: the directive for `cn_opcio` is in force as well, and
        // the bare name would be ambiguous.
        return rowOf(usuarios::layout(),
                     {{usuario, name}, {clave, password}, {clave1, rights}, {no_usuario, number}});
    };
    // ADMIN gets a '1' for each option, so this can only follow the loop that collects them.
    Table::create(folder, usuarios::layout(),
                  {user(1, "ADMIN", passwords.admin, std::string(options.size(), '1')),
                   user(2, "OPERADOR", passwords.operador, operatorRights)});
}

}  // namespace

void writeTemplateTables(const Folder& folder, const FirstUsers& users) {
    // Pointers, because an initializer list cannot hold references and the layouts need not be
    // copied. The company-year record is among the empty tables; the launcher gives each new year
    // folder its own row there.
    for (const Layout* empty :
         {&empresas::recordLayout(), &cn_tc::layout(), &cn_ufv::layout(), &pl_divi::layout(),
          &pl_emple::layout(), &pl_emplm::layout(), &pl_planag::layout(), &pl_planprim::layout(),
          &pl_gen_pxls::layout(), &pl_gen_pxlsm::layout()}) {
        Table::create(folder, *empty);
    }
    Table::create(folder, pl_ctrlm::layout(), months());
    Table::create(folder, pl_codig::layout(), {parameters()});
    Table::create(folder, pl_dbfs::layout(), tablesToImport());
    Table::create(folder, cn_logo::layout(), {Row(cn_logo::layout())});
    Table::create(
        folder, cn_codig::layout(),
        {rowOf(cn_codig::layout(),
               {{cn_codig::nulo_cfijo, 0}, {cn_codig::sw_cfijo, 0}, {cn_codig::NIT, 0}})});
    Table::create(folder, cn_sucur::layout(),
                  {rowOf(cn_sucur::layout(),
                         {{cn_sucur::no_suc, 0}, {cn_sucur::nom_suc, "Oficina Central"}})});
    writeUsers(folder, users);
}

}  // namespace xud
