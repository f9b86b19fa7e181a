/*
 * Runs the form that adds a fiscal year at either end of a company's years. The constructor reads
 * the live years once and fills the drop list from them, with the two years that can be added at
 * its ends. `opened` shows the data of the latest year, or gives up when there is none. `accept`
 * checks the choice, asks the register again and calls `addFiscalYear`.
 */
#include "launcher/screens/add_year_screen.h"

#include "common/screens/settings.h"
#include "launcher/additions.h"
#include "launcher/company_lists.h"
#include "platform/forms/messages.h"
#include "platform/values/text.h"

namespace xud {

using namespace empresas;

namespace {

const Wording wording{
    .name = "CN_ADD_GEST",
    .caption = "ADICIÓN DE UNA NUEVA GESTIÓN",
    .warning = "ADVERTENCIA !!!, para adicionar una nueva GESTIÓN...",
    .questionTitle = "ADICION DE UNA NUEVA GESTION",
    .question = "Desea adicionar una nueva gestion realmente  ?",
    .checksTitle = "Creación de una nueva Gestión",
    .restart = {"Reinicie el SISTEMA DE PLANILLA DE SUELDOS  para confirmar la adición de la "
                "Gestión ",
                "Adición de una Gestión"},
};

}  // namespace

AddYearScreen::AddYearScreen(CompanyRegister& companies, std::string Cod_Emp_Origen)
    : RegisterForm(companies, wording),
      TxtCod_Emp(std::move(Cod_Emp_Origen)),
      years_(companies.liveYears(TxtCod_Emp)),
      GESTIONESX(yearsToChooseFrom(years_)) {
    layOutWithYear(CMB_Gestion);
    cmbPeriodo.setEnabled(false);

    Entries cmb_Gestionesx;
    for (const Row& row : GESTIONESX) cmb_Gestionesx.push_back(row[SDIR2] + "    " + row[GESTION]);
    // Entries count from 1, and the first is the year after the latest, which is thus chosen from
    // the start.
    CMB_Gestion.setEntries(cmb_Gestionesx, 1);
    CMB_Gestion.onChoice([this] { return checkYear(); });
}

void AddYearScreen::opened() {
    if (years_.empty()) {
        return giveUp({noYearToAddTo().text, "Adición de una nueva gestión", Icon::information});
    }
    showCompany(RegisterData::of(years_.back()));
    showPeriodOf(years_.back());
}

bool AddYearScreen::checkYear() const {
    const Row& year = chosenYear();
    // An existing year has its number in GESTION, such as 2016, and is turned down; the two that
    // can be added have SIGU or ANTE there.
    return passes(
        {{leadingNumber(year[GESTION]) > 1900,
          {"La Gestion " + year[SDIR2] + " ya existe ", "Gestion Existente", Icon::exclamation}}});
}

void AddYearScreen::accept() {
    const Row& year = chosenYear();
    const std::string TxtGest_ante_Sigu = year[GESTION];
    const int startYear = startYearOf(year);
    // Only a row with one of the two markers passes, and only a year from 1901 to 9998, which
    // keeps it at four digits.
    if (!passes({
            {TxtGest_ante_Sigu != yearAfter && TxtGest_ante_Sigu != yearBefore,
             yearAlreadyThere(year[SDIR2]), &CMB_Gestion},
            {startYear <= 1900 || startYear >= 9999,
             {"La Gestion " + year[SDIR2] + " no es válido ", "Gestion no válido",
              Icon::exclamation},
             &CMB_Gestion},
        })) {
        return;
    }
    if (!confirmed()) return;
    // `years_` dates from when the form was made, and the company may have been deleted since, so
    // the register is asked again.
    if (register_.liveYears(TxtCod_Emp).empty()) {
        CMB_Gestion.setEntries({});
        return giveUp(noYearToAddTo());
    }
    if (!isFilledIn(!CMB_Gestion.isEmpty())) return;

    const Refusal refusal = processing([&] {
        return addFiscalYear(register_, TxtCod_Emp, typedCompany(),
                             FiscalYear::of(startYear, chosenType()), waitForOtherUser);
    });
    // The form stays open after a refusal, with the list in focus for another choice.
    if (refused(refusal)) return CMB_Gestion.setFocus();
    conclude();
}

}  // namespace xud
