/*
 * Holds the payroll menu as one constant table and finds popups in it by name. The third text of a
 * bar names either another popup of the table, which makes a submenu, or a screen. A caller tells
 * the two apart with `popupNamed`, which gives null for a screen. The table is built on the first
 * call and stays unchanged for the rest of the run, so references and pointers into it remain
 * valid.
 */
#include "payroll/core/main_menu.h"

#include "platform/values/text.h"

namespace xud {

const std::vector<Popup>& payrollPopups() {
    // A bar with all its texts empty, which is copied wherever a line is wanted. It counts as a
    // bar: in the first popup "Procesos Anuales" has number 3, because the separator before it is
    // number 2.
    static const MenuBar separator;
    // The order matters: the first popup is the one that hangs from the pad, and adding or
    // removing a bar or a separator shifts the number of each bar after it. A bar without a third
    // text, such as the three for "Primas", has no action.
    static const std::vector<Popup> popups = {
        {"sueldos",
         {
             {"Procesos Mensuales", "voq_PROS_MEN.BMP", "pl_proc_mes"},
             separator,
             {"Procesos Anuales", "voq_FUENTE.BMP", "pl_proc_anual"},
             separator,
             {"Adicion, Modificacion y Baja de Empleado", "voq_clien_list.BMP", "pl_m_emp"},
             separator,
             {"Mantenimiento de Tablas", "voq_MANTE.BMP", "pl_mantablas"},
             separator,
             {"Utilidades", "VOQ_Util.BMP", "utilidades"},
             separator,
             {"Otros", "voq_otros.BMP", "pl_otros"},
         }},
        {"pl_proc_mes",
         {
             {"Registro de Datos (Anticipo, Deuda, Otros Desctos. y FRM 110) ", "Voq_Lv_Edit.BMP",
              "pl_pplanilla"},
             separator,
             {"Planilla de Sueldos  y Planilla IVA", "Voq_PLANI.BMP", "pl_planilla"},
             {"Papeleta de Pago", "Voq_LISTS.BMP", "pl_papeleta"},
             separator,
             {"Cierra Planilla Mensual", "Voq_fin_mes.BMP", "pl_cierre"},
         }},
        {"pl_proc_anual",
         {
             {"Proceso de Aguinaldo (Cálculo)", "VOQ_LISTS.BMP", "pl_pplanillaag"},
             separator,
             {"Planilla de Aguinaldo", "Voq_PLANI.BMP", "pl_planillaag"},
             {"Pepeleta de Aguinaldo", "VOQ_LISTS.BMP", "pl_papeletaag"},
             separator,
             {"Proceso de Primas (Cálculo)", "VOQ_LISTS.BMP"},
             separator,
             {"Planilla de Primas", "Voq_PLANI.BMP"},
             {"Pepeleta de Primas", "VOQ_LISTS.BMP"},
         }},
        {"pl_mantablas",
         {
             {"Division ", "Voq_PLANI.BMP", "pl_divi"},
             {"Aportes Laborales ", "voq_LISTS.BMP", "pl_man_alab"},
             {"Aportes Patronales ", "Voq_PLANI.BMP", "pl_man_apat"},
         }},
        {"utilidades",
         {
             {" Nuevo usuario", "Voq_New_Usuario.BMP", "CN_LLAVE"},
             {" Acceso a usuario ", "Voq_AsignaU.BMP", "cn_usuar"},
             separator,
             {" Respaldo de la Información (BACKUP)", "Voq_Respaldo.BMP", "cn_backn"},
             separator,
             {" Importa Datos, Recuperación de los Datos de Resguardo (BACKUP)  ",
              "Voq_Importa.BMP", "pl_ddos"},
             separator,
             {"EXPORTA AL SOFTWARE FACILITO (RC-IVA) ", "voq_exp.BMP", "pl_exp_p"},
             separator,
             {"EXPORTA AL EXCEL PLANILLA TRIMESTRAL ", "voq_XLS_16.BMP", "pl_trixls"},
             {"EXPORTA AL EXCEL PLANILLA MENSUAL(NUEVO FORMATO) ", "voq_XLS_16.BMP", "pl_mesxls"},
         }},
        {"pl_otros",
         {
             {"Registro del Saldo a Favor del Dependiente", "Voq_NOTES.BMP", "pl_sal_a"},
             separator,
             {"Inicio del Sistema de Planilla de Sueldos ", "voq_exp.BMP", "pl_inic"},
             separator,
             {" Mantenimiento de indices", "Voq_Man_Indice.BMP", "pl_index"},
             separator,
             {" Edita datos de la empresa ", "Voq_Company.BMP", "cn_empre"},
         }},
    };
    return popups;
}

// Gives the address of an entry of the static table, so the caller must not delete it. "PL_OTROS"
// finds the popup "pl_otros", while "pl_m_emp" gives null, since it is only the target of a bar.
const Popup* popupNamed(const std::string& name) {
    for (const Popup& popup : payrollPopups()) {
        if (equalIgnoringCase(popup.name, name)) return &popup;
    }
    return nullptr;
}

}  // namespace xud
