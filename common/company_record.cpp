#include "common/company_record.h"

namespace xud {

const Layout& empresas::recordLayout() {
    static const Layout declared(
        "EMPRESAS",
        {DIR1,     SDIR1,     SDIR2,     COD_EMP,    DIR_FILES,  EMPRESA, RAZON_S,   CIUDAD,
         PAIS,     DIRECCION, DIR,       NO_TELF,    NO_RUC,     PTRONAL, NO_CNS,    GESTION,
         INICIO,   FINAL,     FECHA_INI, FECHA_FIN,  MM_VIGENTE, TIT,     EMP_DELE,  NO_REG,
         NOM_RESP, TIT_RESP,  TIPO_DOC,  NO_TIPODOC, CI,         LUG_EXP, NO_CI_RESP});
    return declared;
}

const Layout& empresas::registerLayout() {
    static const Layout declared(
        "EMPRESAS", recordLayout().fields(),
        {{.name = Sdir1, .key = "SDIR1", .unique = true}, {Sdir2, "SDIR2"}});
    return declared;
}

Row readCompanyRecord(const Folder& yearFolder, Access access) {
    Row company(empresas::recordLayout());
    if (const auto stored = Table(yearFolder, empresas::recordLayout(), access).first())
        company.copyFrom(*stored);
    return company;
}

Folder previousYearFolder(const InstallTree& install, const Row& company) {
    using namespace empresas;
    return install.yearFolder(trimmed(company[DIR1]), trimmed(company[SDIR1]),
                              std::to_string(leadingNumber(company[SDIR2]) - 1));
}

FiscalYear fiscalYearOf(const Row& company) {
    return {company[empresas::FECHA_INI], company[empresas::FECHA_FIN]};
}

}  // namespace xud
