#pragma once

#include <deque>
#include <optional>
#include <vector>

#include "payroll/core/parameters.h"
#include "payroll/core/screens/payroll_window.h"
#include "platform/forms/boxes.h"
#include "platform/forms/buttons.h"
#include "platform/forms/choices.h"

namespace xud {

/// What tells the screen of the employees' rates from that of the employer's.
struct RatesForm {
    struct Rate {
        const char* caption;
        DecimalField field;
    };

    const char* name;
    const char* caption;
    bool greysMenu;
    bool hasMinimumWage;  ///< And with it the base of the seniority bonus.
    std::vector<Rate> rates;
    std::vector<Rate> solidarityRates;
};

const RatesForm& labourRates();
const RatesForm& employerRates();

/// Edits payroll parameters; without the supervisor password it only shows them.
class RatesScreen : public Screen {
public:
    RatesScreen(PayrollWindow& payroll, const RatesForm& form);
    ~RatesScreen() override;

private:
    struct FieldBox : NumberBox {
        FieldBox(const DecimalField& shown, NumberFormat format)
            : NumberBox(std::string(shown.name()), format), field(shown) {}

        DecimalField field;
    };

    ui::Item minimumWageGroups();
    ui::Item rateLines(const std::vector<RatesForm::Rate>& rates);
    void load();
    void setEditable(bool editable);
    void accept();

    PayrollWindow& payroll_;
    ParameterEdit parameters_{payroll_.context().folder};
    bool greysMenu_;
    bool saved_ = false;

    std::deque<FieldBox> boxes_;
    std::optional<OptionGroup> seniorityBase_;
    AcceptButton Cmd_Aceptar{"Cmd_Aceptar"};
    CancelButton Cmd_Cancelar{"Cmd_Cancelar"};
};

}  // namespace xud
