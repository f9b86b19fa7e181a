/*
 * Fills a form from the company's record, checks what was typed and stores it through `tables_`.
 * The year and the period are shown but cannot be edited. A refused save leaves the screen open,
 * with the boxes filled again if the refusal asks for it. A successful save closes the tables,
 * tells the user to restart and ends the run.
 */
#include "payroll/core/screens/company_screen.h"

#include "common/screens/settings.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"

namespace xud {

CompanyScreen::CompanyScreen(PayrollWindow& payroll)
    : MenuScreen(payroll, "cn_empre", "Editar Datos Generales de la Empresa o Institución",
                 frames::tight) {
    const ui::Form company{
        {"Nombre :", txtNombre}, {"Dirección :", txtDireccion}, {"Teléfono :", txtTelefono},
        {"NIT :", txtNIT},       {"Ciudad :", txtCiudad},       {"No. Patronal :", txtPatronal},
    };
    const ui::Column representative{
        "Nombre completo del Empleador o Representante Legal",
        txtResponsable,
        "Titulo del Empleador o Representante Legal",
        txtTitulo,
        ui::Row{
            ui::Column{"Tipo de Doc. de Identidad:", cmbTipoDoc},
            ui::stretch,
            ui::Column{"Nro. de Doc. de Identidad:", txtCI},
            ui::stretch,
            ui::Column{"Ext. del Doc. de identidad:", cmbExtension},
        },
    };
    setBody(ui::Column{
        ui::Group("Datos de la Empresa o Institución", company),
        ui::Group("Año y Periodo", ui::Form{{"Año :", spnAnio, "Periodo :", cmbPeriodo}}),
        ui::Group("Datos del Empleador o Representante Legal", representative),
    });
    setBand(ui::Row{ui::stretch, Cmd_Aceptar, Cmd_Cancelar});
    setSize(640);

    // `CompanyData` has no place for these two, so `typed` leaves them out and a save does not
    // change them through it.
    enable(false, {spnAnio, cmbPeriodo});
    // `save` compares the typed data with what `read` last gave, so the boxes have to be filled
    // from a fresh `read`.
    load(tables_->read());

    Cmd_Aceptar.onClick([this] { accept(); });
    Cmd_Cancelar.onClick([this] { finish(); });
}

void CompanyScreen::opened() {
    if (cmbPeriodo.isEmpty()) notice("Error en periodo ");
}

void CompanyScreen::load(const CompanyData& data) {
    txtNombre.setValue(data.name);
    txtDireccion.setValue(data.address);
    txtTelefono.setValue(data.telephone);
    txtNIT.setValue(data.nit);
    txtCiudad.setValue(data.city);
    txtPatronal.setValue(data.employerNumber);
    spnAnio.setValue(tables_->startYear());
    cmbPeriodo.setValue(fiscalYearTypeOf(context().year.fecha_inie.month()));
    // Without a period the boxes of the representative stay unfilled. They cannot overwrite the
    // stored values, because `missingInput` refuses an empty period before anything is saved.
    if (cmbPeriodo.isEmpty()) return;
    txtResponsable.setValue(data.representative);
    txtTitulo.setValue(data.representativeTitle);
    cmbTipoDoc.setValue(data.documentType);
    txtCI.setValue(data.documentNumber);
    cmbExtension.setValue(data.placeOfIssue);
}

// The lists give their entry number, from 1, or 0 for none, which is the numbering `CompanyData`
// uses, so nothing is converted here.
CompanyData CompanyScreen::typed() const {
    return {
        .name = txtNombre.value(),
        .address = txtDireccion.value(),
        .telephone = txtTelefono.whole(),
        .nit = txtNIT.whole(),
        .city = txtCiudad.value(),
        .employerNumber = txtPatronal.value(),
        .representative = txtResponsable.value(),
        .representativeTitle = txtTitulo.value(),
        .documentType = cmbTipoDoc.value(),
        .documentNumber = txtCI.whole(),
        .placeOfIssue = cmbExtension.value(),
    };
}

// Gives the message for the first value that is missing, or null when the form can be saved. The
// other boxes may stay empty.
const char* CompanyScreen::missingInput() const {
    if (txtNombre.isBlank()) return "Ingrese Nombre de la Empresa";
    if (txtCiudad.isBlank()) return "Ingrese Nombre de la Ciudad";
    if (spnAnio.value() == 0) return "Seleccione el año";
    if (cmbPeriodo.isEmpty()) return "Seleccione el Periodo";
    return nullptr;
}

void CompanyScreen::accept() {
    if (const char* missing = missingInput()) return notice(missing);
    if (const SaveRefusal refused = tables_->save(typed(), waitForOtherUser)) {
        // Reading again also renews the state that the next `save` compares with. When `fillAnew`
        // is not set, the boxes keep what was typed, so the user can try again.
        if (refused->fillAnew) load(tables_->read());
        return tell(refused->message);
    }
    // Destroys the table objects before the screen finishes. Nothing after this may call `load` or
    // `save`, which need them.
    tables_.reset();
    finish({"Reinicie el SISTEMA CONTABLE para confirmar los datos de la Empresa o Institución ",
            "Edición de datos Empresa o Intitución", Icon::information});
    payroll().SALIR();
}

}  // namespace xud
