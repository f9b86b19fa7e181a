#include "payroll/exchange/tables.h"

namespace xud {

const Layout& pl_dbfs::layout() {
    static const Layout declared("PL_DBFS", {campo});
    return declared;
}

const Layout& pl_gen_pxls::layout() {
    using namespace record;
    static const Layout declared(
        "PL_GEN_PXLS",
        {NRO,        NO_TIPODOC, CI,         LUG_EXP,    NO_AFP,     NUA_CUA,    AP_PATERNO,
         AP_MATERNO, AP_CASADA,  PRIMER_NOM, NOMBRES,    PAISNACION, FE_NAC,     NO_SEXO,
         NO_JUBILAD, NO_CLABOR,  CARGO,      FECHA,      NO_MODCONT, FE_RETIRO,  HRS_X_DIA,
         DIAS,       NO_DOMING,  NO_D_TRAB,  NO_HRS_X,   NO_HRS_RN,  NO_HRS_XD,  BASICO,
         IMP_DOMING, IMP_D_TRAB, IMP_HRS_X,  IMP_HRS_RN, IMP_HRS_XD, ANTIGUEDAD, BONO_PROD,
         SFRONTERA,  BONO_OTROS, GANADO,     AFP,        IVA,        OTROSD,     DESCUENTOS,
         LIQUIDO,    SUCURSAL,   TIPO_PLAN,  DIVISION,   ANIO,       NO_MES,     PROCESADO,
         NUMERO,     CATEGORIA},
        {{"Numero", "NUMERO"}, {"Nro", "NRO"}});
    return declared;
}

const Layout& pl_gen_pxlsm::layout() {
    using namespace record;
    static const Layout declared(
        "PL_GEN_PXLSM",
        {NRO,        TDOCIDEN,   CNTDOCIDEN, LUG_EXP,    CFE_NAC,    AP_PATERNO, AP_MATERNO,
         NOMBRES,    PAISNACION, SEXO,       NO_JUBILAD, APORTAFPSN, DISCAPASN,  TUTORDISSN,
         CFECHA,     CFE_RETIRO, MOTIRETIRO, NO_CSALUD,  NO_AFP,     NUA_CUA,    SUCURSAL,
         NO_CLABOR,  CARGO,      NO_MODCONT, TCONTRATO,  DIAS,       HRS_X_DIA,  BASICO,
         CNTIGUEDAD, NO_HRS_X,   CMP_HRS_X,  NO_HRS_RN,  CMP_HRS_RN, NO_HRS_XD,  CMP_HRS_XD,
         NO_D_TRAB,  CMP_D_TRAB, NO_DOMING,  CMP_DOMING, CBONO_PROD, CSFRONTERA, CONO_OTROS,
         CIVA,       IMP_CSALUD, AFP,        COTROSD,    TIPO_PLAN,  DIVISION,   ANIO,
         NO_MES,     PROCESADO,  NUMERO,     CATEGORIA,  GANADO,     FE_NAC,     FECHA,
         FE_RETIRO,  ANTIGUEDAD, IMP_HRS_X,  IMP_HRS_RN, IMP_HRS_XD, IMP_D_TRAB, IMP_DOMING,
         BONO_PROD,  SFRONTERA,  BONO_OTROS, IVA,        OTROSD},
        {{"NRO", "NRO"}});
    return declared;
}

const Layout& exp_dep::layout() {
    using namespace record;
    static const Layout declared("EXP_DEP", {Tipo_doc, ci, LUG_EXP, AP_PATERNO, AP_MATERNO,
                                             Primer_Nom, domicilio, nit, MARCA, NOMBRE});
    return declared;
}

const Layout& pl_total::layout() {
    using namespace record;
    static const Layout declared(
        "PL_TOTALY", {nombre, NIT, ANIO, NO_MES, CI, GANADO, FORMULARIO, IVA, SIGUIENTE});
    return declared;
}

}  // namespace xud
