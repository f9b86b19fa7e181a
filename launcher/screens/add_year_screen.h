/*
 * The form that adds a fiscal year to one company, chosen from a drop list.
 */
#pragma once

#include "launcher/screens/register_form.h"

namespace xud {

class AddYearScreen : public RegisterForm {
public:
    AddYearScreen(CompanyRegister& companies, std::string Cod_Emp_Origen);

private:
    void opened() override;
    void accept() override;

    const Row& chosenYear() const { return GESTIONESX.at(CMB_Gestion.value() - 1); }
    bool checkYear() const;

    // These three are initialised in this order, each from the one before, so they must stay so.
    const std::string TxtCod_Emp;
    const Rows years_;
    const Rows GESTIONESX;

    DropList CMB_Gestion{"CMB_Gestion"};
};

}  // namespace xud
