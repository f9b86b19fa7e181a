#include "platform/forms/grid_model.h"

#include <algorithm>

#include "platform/forms/qt_text.h"
#include "platform/values/error.h"

namespace xud {

bool GridModel::takesTyping() const {
    return std::ranges::count(columns, GridColumn::Kind::typed, &GridColumn::kind) != 0;
}

void GridModel::replaceRows(Rows fresh) {
    beginResetModel();
    rows = std::move(fresh);
    endResetModel();
}

std::string GridModel::textOf(const QModelIndex& cell) const {
    const GridColumn& column = columnOf(cell);
    try {
        const Value value = rows.at(cell.row()).value(column.field);
        if (const auto* number = std::get_if<Decimal>(&value)) return column.format(*number);
        if (const auto* date = std::get_if<Date>(&value)) return date->toString();
        if (const auto* flag = std::get_if<bool>(&value)) return *flag ? "1" : "0";
        return std::get<std::string>(value);
    } catch (const Error&) {
        return "¿?";  // painting cannot fail; whoever computes with the value will be told
    }
}

QVariant GridModel::data(const QModelIndex& cell, int role) const {
    const GridColumn& column = columnOf(cell);
    switch (role) {
        case Qt::DisplayRole:
            return toQt(textOf(cell));
        case Qt::TextAlignmentRole: {
            const char type = column.field.type();
            const bool isFigure = type == 'N' || column.format.digits != 0;
            const Qt::Alignment side = isFigure      ? Qt::AlignRight
                                       : type == 'D' ? Qt::AlignHCenter
                                                     : Qt::AlignLeft;
            return static_cast<int>(side | Qt::AlignVCenter);
        }
        case Qt::ForegroundRole:
            return textColour;
        case Qt::BackgroundRole:
            if (column.kind == GridColumn::Kind::shown && takesTyping()) return colour::readOnly;
            return {};
        default:
            return {};
    }
}

QVariant GridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation != Qt::Horizontal || role != Qt::DisplayRole) return {};
    return toQt(columns.at(section).heading);
}

Qt::ItemFlags GridModel::flags(const QModelIndex& cell) const {
    const Qt::ItemFlags shown = Qt::ItemIsEnabled | Qt::ItemIsSelectable;
    const bool typed = cell.isValid() && columnOf(cell).kind == GridColumn::Kind::typed;
    return typed ? shown | Qt::ItemIsEditable : shown;
}

}  // namespace xud
