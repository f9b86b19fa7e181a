/*
 * Runs the form that adds a company. The base form supplies the shared fields and the
 * confirmation, `wording` its texts, and this class the starting year. `accept` checks the input
 * and passes it to `addCompany`; the form concludes only when that is not refused.
 */
#include "launcher/screens/add_company_screen.h"

#include "common/screens/settings.h"
#include "launcher/additions.h"
#include "platform/forms/messages.h"
#include "platform/system/clock.h"

namespace xud {
namespace {

const Wording wording{
    .name = "CN_ADD_EMP",
    .caption = "ADICIÓN DE UNA NUEVA EMPRESA Ó INSTITUCIÓN",
    .warning = "ADVERTENCIA !!!, para adicionar una nueva EMPRESA ó INSTITUCION...",
    .nameLabel = "Nombre empresa :",
    .nameLength = 150,
    .questionTitle = "ADICION DE UNA NUEVA EMPRESA ó INSTITUCION",
    .questionOpening = "Si el SOFTWARE ",
    .question = "Desea adicionar una nueva empresa realmente  ?",
    .pleaseWait = "Espere por Favor",
    .restart = {"Reinicie el SISTEMA DE PLANILLA DE SUELDOS  para confirmar la adición de la "
                "Empresa o Institución ",
                "Adición de una Empresa o Intitución", Icon::information},
};

}  // namespace

// The spinner starts at the current year and runs from 1900 to 2100, which is wider than what
// `accept` lets through.
AddCompanyScreen::AddCompanyScreen(CompanyRegister& companies)
    : RegisterForm(companies, wording), Spinner1("Spinner1", 1900, 2100, today().year()) {
    layOutWithYear(Spinner1);
    cmbPeriodo.setValue(1);
}

void AddCompanyScreen::accept() {
    const int startYear = Spinner1.value();
    if (!confirmed() || !isFilledIn(startYear != 0)) return;
    // The type counts as well as the year: 2014 can be a first year only for mining, whose year
    // then ends in 2015.
    if (!mayBeFirstYear(startYear, chosenType())) {
        tell({"NO puede crear una empresa anterior al año 2015 ", wording.checksTitle, Icon::stop});
        return Spinner1.setFocus();
    }
    const Refusal refusal = processing([&] {
        return addCompany(register_, typedCompany(), FiscalYear::of(startYear, chosenType()),
                          waitForOtherUser);
    });
    if (!refused(refusal)) conclude();
}

}  // namespace xud
