/*
 * Shows the labour rates in one column per contribution category, each with a tick that chooses
 * that category for the employee. Loading a record and changing a tick both go through tickOnly,
 * which leaves at most one tick set and has colores_ light up the rates that category pays. store
 * writes the ticked category into the record; the rates are for display only.
 */
#include "payroll/employees/screens/contribution_panel.h"

#include <QGridLayout>
#include <algorithm>

#include "payroll/employees/contribution_category.h"
#include "payroll/employees/payroll_record.h"
#include "platform/forms/look.h"

namespace xud {
namespace {

struct RateLine {
    const char* label;
    const char* boxName;
    DecimalField rate;
};

// One grid line each, in this order. The three national solidary rates share one label, so the
// last two have an empty one.
constexpr auto rateLines = std::to_array<RateLine>({
    {"Cotización Mensual", "TxtL_Cta_IV", pl_codig::L_Cta_IV},
    {"Prima Riesgo Común", "TxtL_IMxRC", pl_codig::L_IMxRC},
    {"Comisión AFP", "TxtL_Com_AFP", pl_codig::L_Com_AFP},
    {"Aporte Laboral Solidario", "TxtL_ASA", pl_codig::L_ASA},
    {"Aporte Nacional Solidario (1)", "TxtL_ANS13", pl_codig::L_ANS13},
    {"", "TxtL_ANS25", pl_codig::L_ANS25},
    {"", "TxtL_ANS35", pl_codig::L_ANS35},
});

struct Heading {
    const char* name;
    const char* who;
};

// In the order of contributionCategories, since columns and headings are matched by position. A
// further category there would still compile, but leave null texts here.
constexpr std::array<Heading, contributionCategories.size()> headings = {{
    {"Aportante", "(Jubilado SSO <65 años de edad)"},
    {"Aportante", "( >65 años, jubilado SSO >65 años de edad)"},
    {"No aportante ", "(Rentista < 65 de edad o extran. con exención)"},
    {"No aportante ", "(Jubilado SSO > 65 años de edad) "},
}};

constexpr auto footnote =
    "(1) El aporte Nacional Solidario se paga, sólo si el total ganado del trabajador supera los "
    "montos de Bs. 13.000, 25.000 y 35.000.";

constexpr int rateHeight = 19;

void light(NumberBox& rate, bool lit) {
    QPalette colours = rate.palette();
    colours.setColor(QPalette::Text, lit ? QColor(Qt::white) : colour::darkBlue);
    colours.setColor(QPalette::Base, lit ? NOM_BorderColor_ : colour::readOnly);
    rate.setPalette(colours);
}

}  // namespace

// Box names join the line's name and the category, as in "TxtL_ASA_Col22", which keeps them
// distinct between columns.
ContributionPanel::Column::Column(int code, const Row& parameters)
    : category(code), tick("Chk_FPC_Col" + std::to_string(code)) {
    for (const RateLine& line : rateLines) {
        NumberBox& box =
            rates.emplace_back(line.boxName + ("_Col" + std::to_string(code)), "99.99");
        box.setValue(parameters[line.rate]);
        box.setEnabled(false);
        box.setFrame(false);
        box.setFixedHeight(rateHeight);
    }
}

ContributionPanel::ContributionPanel(RecordControls& form, const Row& parameters)
    : Panel("FCI", "FCI(Fondo de Capitalización Individual)"), RecordControl(form) {
    for (const int category : contributionCategories) {
        CheckBox& tick = columns_.emplace_back(category, parameters).tick;
        // Unticking passes 0, which no column has, and so clears them all. The handler keeps a
        // reference to the tick, so a column must not move when others are added.
        tick.onChange([this, &tick, category] { tickOnly(tick.value() ? category : 0); });
    }
    arrange();
}

void ContributionPanel::arrange() {
    constexpr int firstRateRow = 2;
    auto* grid = new QGridLayout(&table_);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(10);
    grid->setVerticalSpacing(2);

    int row = firstRateRow;
    for (const RateLine& line : rateLines) {
        ui::Item(line.label).addTo(*grid, row++, 0, Qt::AlignRight);
    }
    int place = 0;
    for (Column& column : columns_) {
        // After the increment `place` is the grid column: heading 0 goes to column 1, as column 0
        // holds the labels.
        const Heading& heading = headings.at(place++);
        auto* who = new StyledText(heading.who, TextStyle::hint);
        who->setWordWrap(true);
        who->setAlignment(Qt::AlignTop);
        ui::Row{column.tick, heading.name}.addTo(*grid, 0, place);
        grid->addWidget(who, 1, place);
        grid->setColumnStretch(place, 1);
        row = firstRateRow;
        for (NumberBox& rate : column.rates) ui::Row{rate, "%"}.addTo(*grid, row++, place);
    }
    hold(ui::Column{table_, ui::hint(footnote)});
}

void ContributionPanel::load(const Row& employee) {
    tickOnly(employee[record::CHK_FPC_2X]);
}

// With nothing ticked, CHK_FPC_2X keeps the value it had.
void ContributionPanel::store(Row& employee) const {
    for (const Column& column : columns_) {
        if (column.tick.value()) employee.set(record::CHK_FPC_2X, column.category);
    }
}

int ContributionPanel::ticksSet() const {
    const auto isTicked = [](const Column& column) { return column.tick.value(); };
    return static_cast<int>(std::ranges::count_if(columns_, isTicked));
}

void ContributionPanel::disableTicks() {
    for (Column& column : columns_) column.tick.setEnabled(false);
}

// A value that is no category, such as the 0 of an imported row, leaves every tick clear.
void ContributionPanel::tickOnly(std::int64_t category) {
    for (Column& column : columns_) column.tick.setValue(column.category == category);
    colores_();
}

// Boxes are paired with rateLines by index. With 22 ticked, its column lights up except for the
// common-risk premium; with 24, the monthly contribution stays unlit as well. Columns without a
// tick are unlit throughout.
void ContributionPanel::colores_() {
    for (Column& column : columns_) {
        for (std::size_t line = 0; line < rateLines.size(); ++line) {
            light(column.rates[line],
                  column.tick.value() && rateApplies(rateLines[line].rate, column.category));
        }
    }
}

}  // namespace xud
