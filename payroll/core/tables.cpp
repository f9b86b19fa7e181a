/*
 * Binds the field constants of each namespace to a table name and, for some tables, to an index,
 * giving one shared Layout per table. Each is built on the first call of its layout() and lives
 * until the program ends, so callers may hold the reference, and no layout depends on the order in
 * which source files are initialised.
 */
#include "payroll/core/tables.h"

namespace xud {

const Layout& cn_codig::layout() {
    static const Layout declared("CN_CODIG", {nulo_cfijo, sw_cfijo, NIT, EMPRESA});
    return declared;
}

const Layout& cn_tc::layout() {
    // The last argument declares the table's index; the layouts without it declare none.
    static const Layout declared("CN_TC", {Fecha, TC}, {{"Fecha", "Fecha"}});
    return declared;
}

const Layout& cn_ufv::layout() {
    static const Layout declared("CN_UFV", {Fecha, Ufv}, {{"Fecha", "Fecha"}});
    return declared;
}

const Layout& usuarios::layout() {
    static const Layout declared("USUARIO", {usuario, clave, clave1, no_usuario});
    return declared;
}

const Layout& cn_opcio::layout() {
    static const Layout declared("CN_OPCIO",
                                 {Modulo, Opcion, UNO_CERO, no_modulos, nom_bar, no_bar});
    return declared;
}

const Layout& pl_codig::layout() {
    static const Layout declared(
        "PL_CODIG", {SalMinNa, SW_BANTIG, L_Cta_IV, L_IMxRC, L_Com_AFP, L_FONVI, L_IVA, L_ASA,
                     L_ANS13, L_ANS25, L_ANS35, P_SAxRP, P_FONVI, P_INFOCAL, P_CNSS, P_APS});
    return declared;
}

const Layout& pl_divi::layout() {
    // The second name of the index pair is spelled like the field No_Divi; the first differs in
    // letter case.
    static const Layout declared(
        "PL_DIVI",
        {No_Divi, Nom_Divi, No_Orden, Razon_S, No_NIT, RActividad, Direccion, NoPatronal, Telfs},
        {{"No_divi", "No_Divi"}});
    return declared;
}

const Layout& cn_sucur::layout() {
    static const Layout declared("CN_SUCUR", {no_suc, nom_suc}, {{"no_suc", "no_suc"}});
    return declared;
}

const Layout& cn_logo::layout() {
    static const Layout declared("CN_LOGO", {LOGOX});
    return declared;
}

const Layout& pl_ctrlm::layout() {
    static const Layout declared("PL_CTRLM",
                                 {NO_MES, NOM_MES, PROCESADO, UFV_INI, UFV_FIN, NO_ANIO});
    return declared;
}

}  // namespace xud
