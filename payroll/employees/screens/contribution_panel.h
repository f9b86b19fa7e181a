#pragma once

#include <deque>

#include "payroll/employees/screens/record_controls.h"
#include "platform/forms/layout.h"

namespace xud {

/// The contribution categories side by side, each with its tick box and the labour rates. Those
/// that the ticked category pays are lit.
class ContributionPanel : public Panel, public RecordControl {
public:
    /// `parameters` is the row of PL_CODIG.
    ContributionPanel(RecordControls& form, const Row& parameters);

    void load(const Row& employee) override;
    void store(Row& employee) const override;

    int ticksSet() const;
    void disableTicks();

private:
    struct Column {
        Column(int code, const Row& parameters);

        int category;
        CheckBox tick;
        std::deque<NumberBox> rates;
    };

    void arrange();
    /// A number that is no category clears every tick.
    void tickOnly(std::int64_t category);
    void colores_();

    QWidget table_;
    std::deque<Column> columns_;
};

}  // namespace xud
