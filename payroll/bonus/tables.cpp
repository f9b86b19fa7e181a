#include "payroll/bonus/tables.h"

#include "payroll/employees/payroll_record.h"

namespace xud {

namespace {

Tag NoOrd_Cate() {
    return {"NoOrd_Cate", "STR(NO_ORDEN,10)+STR(CATEGORIA,10)"};
}

}  // namespace

const Layout& pl_planag::layout() {
    static const Layout declared = [] {
        std::vector<Field> fields = record::fields();
        fields.insert(fields.end(), {GANADOSEP, GANADOOCT, GANADONOV, PROMEDIO, NO_MESES, NO_DIAS,
                                     AGUINALDO, IMP_X_XD_N, IMP_SD_DT, NO_MES_TRA, DUODECIMAS});
        return Layout("PL_PLANAG", fields, {NoOrd_Cate()});
    }();
    return declared;
}

const Layout& pl_planprim::layout() {
    static const Layout declared("PL_PLANPRIM", record::fields(), {NoOrd_Cate()});
    return declared;
}

}  // namespace xud
