#pragma once

#include <QAbstractTableModel>
#include <QColor>
#include <vector>

#include "platform/forms/look.h"
#include "platform/tables/scratch.h"
#include "platform/values/number_format.h"

namespace xud {

struct GridColumn {
    enum class Kind {
        shown,
        typed,  ///< A number that the user types, within `format`.
        tick,   ///< A tick box over a numeric field: 1 or 0.
    };

    std::string heading;  ///< Wraps where it is wider than the column.
    Field field;
    int width;              ///< In digits.
    NumberFormat format{};  ///< For a numeric field; it only sets a text to the right.
    Kind kind = Kind::shown;
};

/// Scratch rows as Qt's views want them. A cell is formatted only when it is painted.
class GridModel : public QAbstractTableModel {
public:
    explicit GridModel(std::vector<GridColumn> shown) : columns(std::move(shown)) {}

    const GridColumn& columnOf(const QModelIndex& cell) const { return columns.at(cell.column()); }
    Row& rowOf(const QModelIndex& cell) { return rows.at(cell.row()); }
    bool takesTyping() const;
    void replaceRows(Rows fresh);

    int rowCount(const QModelIndex& = {}) const override { return static_cast<int>(rows.size()); }
    int columnCount(const QModelIndex& = {}) const override {
        return static_cast<int>(columns.size());
    }
    QVariant data(const QModelIndex& cell, int role) const override;
    QVariant headerData(int section, Qt::Orientation orientation, int role) const override;
    Qt::ItemFlags flags(const QModelIndex& cell) const override;

    const std::vector<GridColumn> columns;
    Rows rows;
    QColor textColour = colour::text;

private:
    std::string textOf(const QModelIndex& cell) const;
};

}  // namespace xud
