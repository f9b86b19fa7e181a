#include "launcher/screens/modify_company_screen.h"

#include "common/screens/settings.h"

namespace xud {
namespace {

const Wording wording{
    .name = "CN_MOD_EMP",
    .caption = "MODIFICACIÓN DE DATOS DE LA  EMPRESA Ó INSTITUCIÓN",
    .warning = "ADVERTENCIA !!!, para modificar datos de la EMPRESA ó INSTITUCION...",
    .questionTitle = "MODIFICAR DATOS DE LA EMPRESA",
    .question = "Desea Modificar realmente  ?",
    .restart = {"Reinicie el SISTEMA DE PLANILLA DE SUELDOS para confirmar la modificacion de "
                "datos la Empresa o Institución ",
                "Modificacion de datos de una Empresa o Intitución", Icon::information},
};

const Message companyGone{"No existen datos de la empresa ", "Modificación de Datos",
                          Icon::information};

}  // namespace

ModifyCompanyScreen::ModifyCompanyScreen(CompanyRegister& companies, std::string code)
    : RegisterForm(companies, wording), TxtCod_Emp(std::move(code)) {
    layOutWithYear(Spinner1);
    enableEntries(false);
    enable(true, {txtempresa, txtno_ruc});
}

void ModifyCompanyScreen::opened() {
    const std::optional<Row> title = register_.titleRow(TxtCod_Emp);
    if (!title) return giveUp(companyGone);
    showCompany(RegisterData::of(*title));
    Spinner1.setValue(startYearOf(*title));
    showPeriodOf(*title);
}

void ModifyCompanyScreen::accept() {
    if (!confirmed()) return;
    if (!register_.titleRow(TxtCod_Emp)) return giveUp(companyGone);
    if (!isFilledIn(Spinner1.value() != 0)) return;

    const bool modified = processing([&] {
        return modifyCompany(register_, TxtCod_Emp, txtempresa.trimmedValue(), txtno_ruc.whole(),
                             waitForOtherUser);
    });
    if (!modified) return giveUp(companyGone);
    conclude();
}

}  // namespace xud
