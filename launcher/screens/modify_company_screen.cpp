/*
 * Lets the user change the name and the NIT of one company of the register. opened() shows the
 * company's title row and keeps it in filled_ beside the values the boxes then gave; accept()
 * hands both, with what is now typed, to modifyCompany. A refusal either closes the form to entry
 * or fills it anew for another try, and a success asks for the restart through conclude().
 */
#include "launcher/screens/modify_company_screen.h"

#include "common/screens/settings.h"
#include "platform/forms/messages.h"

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

}  // namespace

ModifyCompanyScreen::ModifyCompanyScreen(CompanyRegister& companies, std::string code)
    : RegisterForm(companies, wording), TxtCod_Emp(std::move(code)) {
    layOutWithYear(Spinner1);
    // Everything goes off first, then the two boxes that may change come back on; the other way
    // round would lock them too.
    enableEntries(false);
    enable(true, {txtempresa, txtno_ruc});
}

void ModifyCompanyScreen::opened() {
    const std::optional<Row> title = register_.titleRow(TxtCod_Emp);
    if (!title) return giveUp(noCompanyToModify);
    fill(*title);
    Spinner1.setValue(startYearOf(*title));
    showPeriodOf(*title);
}

void ModifyCompanyScreen::fill(const Row& title) {
    showCompany(RegisterData::of(title));
    // typed() reads the boxes back, so showCompany must have filled them by now.
    filled_.emplace(title, typed());
}

Row ModifyCompanyScreen::typed() const {
    return nameAndNit(txtempresa.trimmedValue(), txtno_ruc.whole());
}

void ModifyCompanyScreen::accept() {
    if (!confirmed()) return;
    // Looked up again, since the row may have gone while the form was open.
    if (!register_.titleRow(TxtCod_Emp)) return giveUp(noCompanyToModify);
    if (!isFilledIn(Spinner1.value() != 0)) return;

    const SaveRefusal refused = processing([&] {
        return modifyCompany(register_, TxtCod_Emp, typed(), filled_.value(), waitForOtherUser);
    });
    if (!refused) return conclude();
    if (!refused->fillAnew) return giveUp(refused->message);
    const std::optional<Row> title = register_.titleRow(TxtCod_Emp);
    if (!title) return giveUp(noCompanyToModify);
    fill(*title);
    tell(refused->message);
    txtempresa.setFocus();
}

}  // namespace xud
