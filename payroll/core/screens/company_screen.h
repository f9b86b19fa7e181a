/*
 * Ties each editable value of the company's data to a box, with text widths taken from the table's
 * fields and numbers limited by a picture of digits. `load` moves data into the boxes and `typed`
 * moves it back, so a new value needs a line in both.
 */
#pragma once

#include <optional>

#include "payroll/core/company_data.h"
#include "payroll/core/places_of_issue.h"
#include "payroll/core/screens/payroll_window.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"

namespace xud {

/// Edits the company's data. Saving ends the run, since the context is read only at start-up.
class CompanyScreen : public MenuScreen {
public:
    explicit CompanyScreen(PayrollWindow& payroll);

private:
    void opened() override;
    // Takes the year from `tables_` and the period from the context, not from `data`, so the
    // tables must still be open.
    void load(const CompanyData& data);
    CompanyData typed() const;
    const char* missingInput() const;
    void accept();

    // Optional so that `accept` can close the tables before the run ends.
    std::optional<CompanyTables> tables_{folder()};

    TextBox txtNombre{"txtNombre", empresas::EMPRESA.width()};
    TextBox txtDireccion{"txtDireccion", empresas::DIRECCION.width()};
    NumberBox txtTelefono{"txtTelefono", "999999999999999"};
    NumberBox txtNIT{"txtNIT", "999999999999999"};
    TextBox txtCiudad{"txtCiudad", empresas::CIUDAD.width()};
    TextBox txtPatronal{"txtPatronal", empresas::PTRONAL.width()};
    Spinner spnAnio{"spnAnio", 1, 9999, 1};
    DropList cmbPeriodo{"cmbPeriodo", fiscalYearTypeTexts()};
    TextBox txtResponsable{"txtResponsable", empresas::NOM_RESP.width()};
    TextBox txtTitulo{"txtTitulo", empresas::TIT_RESP.width()};
    DropList cmbTipoDoc{"cmbTipoDoc", representativeDocumentTypes()};
    NumberBox txtCI{"txtCI", "999999999999"};
    // The position in this list is the number kept in `placeOfIssue`, so both depend on the order
    // of `placesOfIssue`.
    DropList cmbExtension{"cmbExtension", placesOfIssue()};
    AcceptButton Cmd_Aceptar{"Cmd_Aceptar"};
    CancelButton Cmd_Cancelar{"Cmd_Cancelar"};
};

}  // namespace xud
