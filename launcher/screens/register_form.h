#pragma once

#include "launcher/company_register.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"
#include "platform/forms/screen.h"
#include "platform/forms/wait_window.h"

namespace xud {

/// The words in which the four register forms differ.
struct Wording {
    const char* name = nullptr;
    const char* caption = nullptr;
    const char* warning = nullptr;
    const char* heading = "Ingrese información de su empresa ó institución";
    const char* nameLabel = "Nombre empresa:";
    int nameLength = 100;
    const char* questionTitle = nullptr;
    const char* questionOpening = "Si el SOFTWARE  ";
    const char* question = nullptr;
    const char* checksTitle = "Creación de una nueva empresa";
    const char* pleaseWait = "Espere por favor";
    Message restart;
};

/// A modal form that changes the company register: it asks, checks, writes, and asks for a restart.
class RegisterForm : public Screen {
public:
    /// Whether the register has been changed, after which the launcher ends.
    bool sw_crea_() const { return changed_; }

protected:
    static constexpr auto nameMissing = "Ingrese Nombre de la Empresa";
    static constexpr auto cityMissing = "Ingrese Nombre de la Ciudad";

    /// The register and the wording must outlive the form.
    RegisterForm(CompanyRegister& companies, const Wording& wording);

    /// For a form that is filled in, with its own control for the start year.
    void layOutWithYear(QWidget& year);
    /// For one that only shows the company, above `below`.
    void layOutAbove(const ui::Item& below);

    virtual void accept() = 0;

    void showCompany(const RegisterData& company);
    /// Shows the type of the fiscal year of a row, or tells that it has none.
    void showPeriodOf(const Row& row);
    void enableEntries(bool on);
    /// Leaves nothing but Cancelar, and says why.
    void giveUp(const Message& why);

    RegisterData typedCompany() const;
    FiscalYearType chosenType() const { return fiscalYearTypes.at(cmbPeriodo.value() - 1); }

    /// Asks the form's question below the network warning, or below another.
    bool confirmed() const;
    bool confirmedDespite(const std::string& warning) const;
    bool isFilledIn(bool hasYear);

    /// Runs an operation under the wait window, and returns what it returns.
    template <class Operation>
    auto processing(Operation operation) const {
        const Busy busy(std::string("P R O C E S A N D O...\n") + wording_.pleaseWait);
        return operation();
    }
    /// After the change: asks for the restart, and closes.
    void conclude();

    CompanyRegister& register_;

    TextBox txtempresa;
    TextBox txtciudad{"txtciudad", empresas::CIUDAD.width()};
    TextBox txtdireccion{"txtdireccion", empresas::DIRECCION.width()};
    NumberBox txtno_telf{"txtno_telf", "999999999999999"};
    NumberBox txtno_ruc{"txtno_ruc", "999999999999999"};
    TextBox txtptronal{"txtptronal", empresas::PTRONAL.width()};
    Panel yearAndPeriod{"yearAndPeriod", "Seleccione año y periodo"};
    DropList cmbPeriodo{"cmbPeriodo", fiscalYearTypeTexts()};

private:
    void layOut(const std::string& requiredMark, const ui::Item& below);

    const Wording& wording_;
    QWidget* year_ = nullptr;
    bool changed_ = false;

    AcceptButton CMD_Aceptar{"CMD_Aceptar"};
    CancelButton CMD_Cancelar{"CMD_Cancelar"};
};

/// Wide enough for the network warning to take one line.
inline constexpr int formWidth = 790;

/// The head of every form of the launcher: its own warning, and that the other users must leave.
ui::Item warningHead(const std::string& warning);

}  // namespace xud
