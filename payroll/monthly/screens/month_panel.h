#pragma once

#include <QButtonGroup>

#include "platform/forms/control.h"
#include "platform/tables/scratch.h"

namespace xud {

/// The twelve months, each an option with a box that shows its status: `Option1` and `Check1` for
/// January. Only a month that has no known status can be chosen, which runs `onChange`.
class MonthPanel : public ControlOf<QWidget> {
public:
    /// `months` are the rows of PL_CTRLM.
    MonthPanel(const std::string& name, const Rows& months);

    /// The month whose option is marked; 0 for none.
    int value() const { return std::max(0, options_.checkedId()); }
    /// A number that is no month is passed over.
    void setValue(std::int64_t month);

private:
    QButtonGroup options_;
};

}  // namespace xud
