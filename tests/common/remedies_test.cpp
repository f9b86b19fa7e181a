#include "common/remedies.h"

#include <gmock/gmock.h>

#include "tests/support/company/test_installation.h"

namespace xud {
namespace {

using ::testing::HasSubstr;

TEST(Remedies, NameForEachTableWhereItIsFoundWhole) {
    const TestInstallation install;
    install.addCompany("Illimani");
    const Folder year = install.at("01-EMPRE/2024");
    const std::string model = install.templateFolder().toString();
    for (const char* table : {"PL_GEN_PXLS", "EXP_DEP"})
        year.write(std::string(table) + ".JNL", "");
    year.write("EXP_DEP.DBF", "");
    const struct {
        const Folder& folder;
        std::vector<std::string> tables;
        std::string said;
    } cases[] = {
        {year,
         {"PL_CTRLM", "PL_EMPLE", "PL_EMPLM"},
         "Recupere los datos del resguardo con \"Importa Datos\"."},
        {year,
         {"PL_GEN_PXLS"},
         "Para recuperarla, copie en la carpeta " + year.toString() +
             " los archivos PL_GEN_PXLS.DBF y PL_GEN_PXLS.CDX de la carpeta " + model +
             "; borre de ella el archivo PL_GEN_PXLS.JNL, y vuelva a entrar."},
        {year,
         {"EXP_DEP"},
         "Para recuperarla, borre de la carpeta " + year.toString() +
             " los archivos EXP_DEP.DBF y EXP_DEP.JNL."},
        {year,
         {"EMPRESAS"},
         "el archivo CN_EMPRESAS.DBF de un resguardo descomprimido en otra "
         "carpeta, con el nombre EMPRESAS.DBF"},
        {year,
         {"CN_OPCIO", "PL_EMPLE"},
         "el archivo CN_OPCIO.DBF de la carpeta " + model +
             ", y vuelva a entrar: luego recupere las demás del resguardo con "
             "\"Importa Datos\"."},
        {year, {"OTRA"}, "Ponga en su lugar una copia sana de ella."},
        {install.templateFolder(), {"PL_EMPLE"}, "Ponga en su lugar una copia sana de ella."},
        {install.root(), {"EMPRESAS"}, "de la carpeta " + install.root().toString() + "ANTERIOR"},
    };
    for (const auto& tried : cases) {
        SCOPED_TRACE(tried.tables.front());
        EXPECT_THAT(remedyInTree(tried.folder, tried.tables), HasSubstr(tried.said));
    }
}

}  // namespace
}  // namespace xud
