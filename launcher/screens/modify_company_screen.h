#pragma once

#include <optional>

#include "launcher/screens/register_form.h"

namespace xud {

class ModifyCompanyScreen : public RegisterForm {
public:
    ModifyCompanyScreen(CompanyRegister& companies, std::string code);

private:
    void opened() override;
    void accept() override;
    /// Shows the company as its title row holds it.
    void fill(const Row& title);
    /// The name and the NIT as the boxes hold them.
    Row typed() const;

    const std::string TxtCod_Emp;
    /// What the form was filled with; none until then.
    std::optional<FilledRow> filled_;

    Spinner Spinner1{"Spinner1", 1900, 2100, 1900};
};

}  // namespace xud
