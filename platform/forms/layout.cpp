#include "platform/forms/layout.h"

#include <QBoxLayout>
#include <QGridLayout>
#include <QPainter>
#include <algorithm>

#include "platform/forms/look.h"

namespace xud::ui {
namespace {

constexpr int gap = 8;

}  // namespace

void Item::addTo(QBoxLayout& box) const {
    const auto direction =
        box.direction() == QBoxLayout::LeftToRight ? Qt::Horizontal : Qt::Vertical;
    const int share = growsTo(direction) ? 1 : 0;
    if (widget_ != nullptr) {
        box.addWidget(widget_, share);
    } else if (layout_ != nullptr) {
        box.addLayout(layout_, share);
    } else {
        box.addStretch(1);
    }
}

void Item::addTo(QGridLayout& grid, int row, int column, Qt::Alignment alignment, int span) const {
    if (widget_ != nullptr) grid.addWidget(widget_, row, column, 1, span, alignment);
    if (layout_ != nullptr) grid.addLayout(layout_, row, column, 1, span, alignment);
}

bool Item::growsTo(Qt::Orientation direction) const {
    if (layout_ != nullptr) return grows_.testFlag(direction);
    return widget_ == nullptr || widget_->sizePolicy().expandingDirections().testFlag(direction);
}

QBoxLayout& Item::arrange(std::initializer_list<Item> items, Qt::Orientation direction) {
    const bool across = direction == Qt::Horizontal;
    const Qt::Orientation other = across ? Qt::Vertical : Qt::Horizontal;
    auto* box = new QBoxLayout(across ? QBoxLayout::LeftToRight : QBoxLayout::TopToBottom);
    box->setSpacing(gap);
    for (const Item& item : items) {
        item.addTo(*box);
        const bool isStretch = item.widget_ == nullptr && item.layout_ == nullptr;
        if (item.growsTo(direction)) grows_ |= direction;
        if (item.growsTo(other) && !isStretch) grows_ |= other;
    }
    layout_ = box;
    return *box;
}

Row::Row(std::initializer_list<Item> items) {
    // This blank has no share of the room: it gets some only while nothing in sight grows.
    arrange(items, Qt::Horizontal).addStretch(0);
}

Column::Column(std::initializer_list<Item> items) {
    QBoxLayout& box = arrange(items, Qt::Vertical);
    if (!growsTo(Qt::Vertical)) box.setAlignment(Qt::AlignTop);
}

Form::Form(const std::vector<Line>& lines, const std::vector<int>& widths) {
    auto* grid = new QGridLayout;
    grid->setHorizontalSpacing(gap);
    grid->setVerticalSpacing(5);
    const int columns = static_cast<int>(widths.size());
    for (int i = 0; i < columns; ++i) grid->setColumnMinimumWidth(i, widths[i]);
    int row = 0;
    for (const Line& line : lines) {
        int column = 0;
        for (const Item& item : line) {
            const bool isLabel = column % 2 == 0;
            const Qt::Alignment side = isLabel ? Qt::AlignRight : Qt::AlignLeft;
            const bool fills = !isLabel && item.growsTo(Qt::Horizontal);
            const int span = &item == &line.back() ? std::max(1, columns - column) : 1;
            item.addTo(*grid, row, column, fills ? Qt::Alignment{} : side | Qt::AlignVCenter, span);
            grid->setColumnStretch(column++, isLabel ? 0 : 1);
        }
        ++row;
    }
    layout_ = grid;
    grows_ = Qt::Horizontal;
}

Group::Group(const std::string& heading, const Item& content) {
    auto* plate = new Plate(heading);
    plate->hold(content);
    widget_ = plate;
}

}  // namespace xud::ui

namespace xud {

Plate::Plate(const std::string& heading)
    : column_(new QVBoxLayout(this)), heading_(new StyledText(heading, TextStyle::heading)) {
    column_->setContentsMargins(10, 8, 10, 8);
    column_->setSpacing(6);
    column_->addWidget(heading_);
    if (heading.empty()) heading_->hide();
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Preferred);
}

void Plate::hold(const ui::Item& content) {
    if (content.growsTo(Qt::Vertical)) {
        setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Expanding);
    } else {
        column_->setAlignment(Qt::AlignTop);
    }
    content.addTo(*column_);
}

void Plate::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(colour::line);
    painter.setBrush(colour::panel);
    painter.drawRoundedRect(QRectF(rect()).adjusted(0.5, 0.5, -0.5, -0.5), 4, 4);
}

void Panel::setHeading(const std::string& text) {
    heading().setText(toQt(text));
    heading().setHidden(text.empty());
}

}  // namespace xud
