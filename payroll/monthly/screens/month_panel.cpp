#include "payroll/monthly/screens/month_panel.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QRadioButton>
#include <algorithm>

#include "common/fiscal_year.h"
#include "payroll/core/month_status.h"
#include "payroll/core/tables.h"
#include "platform/forms/look.h"

namespace xud {
namespace {

constexpr int monthsPerColumn = 6;

struct StatusLook {
    const char* status = nullptr;
    const char* text = nullptr;
    bool ticked = false;
    QColor colour;
};

constexpr StatusLook statusLooks[] = {
    {status::closed, "Procesado", true, colour::text},
    {status::unprocessed, "No fué Procesado", false, colour::faintText},
    {status::open, "Procesado (sin cierre)", true, colour::warning},
};

const StatusLook* lookOf(const Rows& months, int month) {
    const auto row = std::ranges::find_if(months, where(pl_ctrlm::NO_MES, month));
    if (row == months.end()) return nullptr;
    const auto* look = std::ranges::find(statusLooks, statusOf(*row), &StatusLook::status);
    return look != std::end(statusLooks) ? look : nullptr;
}

/// Disabled or not: these are there to be read.
void setInk(QWidget& widget, const QColor& colour) {
    QPalette palette = widget.palette();
    palette.setColor(QPalette::WindowText, colour);
    palette.setColor(QPalette::Text, colour);
    widget.setPalette(palette);
}

}  // namespace

MonthPanel::MonthPanel(const std::string& name, const Rows& months) : ControlOf(name) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(12);
    grid->setVerticalSpacing(6);
    for (int month = 1; month <= 12; ++month) {
        auto* option = new QRadioButton(toQt(MES_LITERAL(month)));
        option->setObjectName("Option" + QString::number(month));
        setInk(*option, colour::text);
        options_.addButton(option, month);

        auto* box = new QCheckBox;
        box->setObjectName("Check" + QString::number(month));
        box->setEnabled(false);
        box->setMinimumWidth(190);
        if (const StatusLook* look = lookOf(months, month)) {
            option->setEnabled(false);
            box->setText(look->text);
            box->setChecked(look->ticked);
            setInk(*box, look->colour);
        }

        const int row = (month - 1) % monthsPerColumn;
        const int column = (month - 1) / monthsPerColumn * 2;
        grid->addWidget(option, row, column);
        grid->addWidget(box, row, column + 1);
    }
    connect(&options_, &QButtonGroup::idClicked, this, [this] { changed(); });
}

void MonthPanel::setValue(std::int64_t month) {
    if (QAbstractButton* option = options_.button(static_cast<int>(month))) {
        option->setChecked(true);
    }
}

}  // namespace xud
