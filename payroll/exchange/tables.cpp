#include "payroll/exchange/tables.h"

#include "payroll/employees/payroll_record.h"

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

}  // namespace xud
