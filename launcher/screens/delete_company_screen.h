/*
 * The form that deletes one company; it keeps only the code and reads the rows when it needs them.
 */
#pragma once

#include "launcher/screens/register_form.h"

namespace xud {

class DeleteCompanyScreen : public RegisterForm {
public:
    DeleteCompanyScreen(CompanyRegister& companies, std::string Cod_Emp_Origen);

private:
    void opened() override;
    void accept() override;

    const std::string TxtCod_Emp;
};

}  // namespace xud
