/*
 * Shows the data of a company and, after two confirmations, has `deleteCompany` remove it.
 * `opened` fills the form from the register, and `accept` asks the register again before it
 * starts. The result then decides the ending: nothing means that the company was no longer live,
 * an empty list that all was erased, and a list with entries is reported to the user.
 */
#include "launcher/screens/delete_company_screen.h"

#include "common/screens/settings.h"
#include "launcher/deletion.h"
#include "platform/forms/messages.h"

namespace xud {
namespace {

const Wording wording{
    .name = "CN_DEL_EMP",
    .caption = "BORRADO DE EMPRESA Ó INSTITUCIÓN",
    .warning = "ADVERTENCIA !!!, para borrar  datos de la EMPRESA ó INSTITUCION...",
    .heading = "Datos de la empresa ó institución",
    .questionTitle = "BORRAR EMPRESA",
    .question = "Desea borrar la empresa realmente  ?",
    .restart = {"Reinicie el SISTEMA DE PLANILLA DE SUELDOS  para confirmar el borrado de la "
                "Empresa o Institución ",
                "Borrado de datos de una Empresa o Intitución", Icon::information},
};

constexpr auto backupWarning =
    "ANTES DE BORRAR EMPRESA DEBE OBTENER UN BACKUP (COPIA DE SEGURIDAD).  \n"
    "LA COPIA DE SEGURIDAD DEBE SER DE TODAS LAS GESTIONES DE LA EMPRESA, \n"
    "(Ejem. 2013, 2014, 2015 ....201X)  ";

const Message companyGone{"No existen datos de la empresa ", "BORRAR EMPRESA", Icon::information};

Message reportOf(const Remains& remains) {
    std::string text = "La empresa fue borrada, pero quedan archivos o carpetas:\n";
    // The opening text already ends its line, so the first failure comes after a blank line, and
    // each one starts a line of its own.
    for (const std::string& failure : remains) text += '\n' + failure;
    return {text, wording.questionTitle, Icon::stop};
}

}  // namespace

DeleteCompanyScreen::DeleteCompanyScreen(CompanyRegister& companies, std::string Cod_Emp_Origen)
    : RegisterForm(companies, wording), TxtCod_Emp(std::move(Cod_Emp_Origen)) {
    auto* heading = new StyledText("     ADVERTENCIA  ! ! !     ", TextStyle::warning);
    heading->setAlignment(Qt::AlignCenter);
    layOutAbove(ui::Group(
        "", ui::Column{
                *heading,
                ui::paragraph("ANTES DE BORRAR EMPRESA, DEBE OBTENER UN  BACKUP (COPIA DE "
                              "RESPALDO) . LA COPIA DE RESPALDO DEBE SER DE TODAS LAS GESTIONES "
                              "(Ejem. 2013, 2014, 2015 ...201X)"),
                ui::paragraph("EL BORRAR EMPRESA  SIGNIFICA ELIMINAR TODAS LAS GESTIONES (AÑOS) ,  "
                              "Y NO PODRÁ RECUPERAR NUNCA SI USTED NO CUENTA CON LA COPIA DE "
                              "RESPALDO COMPROBADO DE TODAS LAS GESTIONES QUE TIENE LA EMPRESA."),
            }));
    // The fields only show which company is meant; the deletion itself takes nothing but the code.
    enableEntries(false);
}

void DeleteCompanyScreen::opened() {
    const std::optional<Row> title = register_.titleRow(TxtCod_Emp);
    const Rows years = register_.liveYears(TxtCod_Emp);
    // Both are needed: the name shown comes from the title row, and the other data from a live
    // year.
    if (!title || years.empty()) {
        return giveUp(
            {"No existe gestión de la empresa ", "Borrado de Empresa", Icon::information});
    }
    // The years run from the first to the last, so this is the latest one.
    RegisterData company = RegisterData::of(years.back());
    company.name = RegisterData::of(*title).name;
    showCompany(company);
}

void DeleteCompanyScreen::accept() {
    // The backup warning comes up only after the first question has been accepted, and refusing
    // either one leaves everything as it is.
    if (!confirmed() || !confirmedDespite(backupWarning)) return;
    // Spares the user the wait when the company is already gone. `deleteCompany` looks again under
    // the lock, as another user may delete it in between, which is why its empty result is handled
    // below.
    if (!register_.titleRow(TxtCod_Emp)) return giveUp(companyGone);
    if (txtempresa.isBlank()) return notice(nameMissing);
    if (txtciudad.isBlank()) return notice(cityMissing);

    const std::optional<Remains> remains =
        processing([&] { return deleteCompany(register_, TxtCod_Emp, waitForOtherUser); });
    if (!remains) return giveUp(companyGone);
    // Files that stayed behind do not undo the deletion: the rows are already flagged, so the form
    // concludes in either case.
    if (!remains->empty()) tell(reportOf(*remains));
    conclude();
}

}  // namespace xud
