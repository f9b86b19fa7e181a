/*
 * The form that adds a company, with a spinner for its first year.
 */
#pragma once

#include "launcher/screens/register_form.h"

namespace xud {

class AddCompanyScreen : public RegisterForm {
public:
    explicit AddCompanyScreen(CompanyRegister& companies);

private:
    void accept() override;

    Spinner Spinner1;
};

}  // namespace xud
