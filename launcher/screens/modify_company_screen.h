#pragma once

#include "launcher/screens/register_form.h"

namespace xud {

class ModifyCompanyScreen : public RegisterForm {
public:
    ModifyCompanyScreen(CompanyRegister& companies, std::string code);

private:
    void opened() override;
    void accept() override;

    const std::string TxtCod_Emp;

    Spinner Spinner1{"Spinner1", 1900, 2100, 1900};
};

}  // namespace xud
