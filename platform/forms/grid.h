#pragma once

#include <QTableView>

#include "platform/forms/control.h"
#include "platform/forms/grid_model.h"

namespace xud {

/// A table of scratch rows, which it owns; thousands cost no more to show than a screenful.
///
/// In a typed column, typing replaces the cell, Supr empties it and Esc undoes it; Enter and the
/// arrows take it and move on, and so does leaving the grid. Tab goes to the next typed cell, and
/// out of a grid that has none. Space or a click flips a tick.
class Grid : public ControlOf<QTableView> {
public:
    using RowAction = std::function<void(Row&)>;

    Grid(const std::string& name, std::vector<GridColumn> columns);

    const Rows& rows() const { return model_.rows; }
    /// The first row becomes the current one.
    void setRows(Rows rows);
    /// Lets `change` alter, sort or filter the rows; the first row becomes the current one.
    void changeRows(const std::function<void(Rows&)>& change);

    /// Null when no row is current.
    const Row* currentRow() const;
    bool isInColumn(const Field& field) const;
    /// Rows count from 0; one that does not exist leaves none current.
    void moveToRow(std::size_t row);
    void moveToColumn(const Field& field);

    /// Runs on Enter or a double click in that column.
    void onPick(const Field& field, std::function<void(const Row&)> action);
    /// Runs after the user has typed or ticked a cell, with its row, which it may change further.
    void onEdit(RowAction action) { onEdit_ = std::move(action); }
    /// Runs when a typed cell is left, changed or not, with its row, which it may change further.
    void onLeaveCell(RowAction action) { onLeaveCell_ = std::move(action); }
    /// Runs after the user has moved to a cell, or has clicked one.
    void onMove(Action action) { onChange(std::move(action)); }

    void setTextColour(const QColor& colour) { model_.textColour = colour; }
    /// The height that the grid asks for.
    void setVisibleRows(int count) { visibleRows_ = count; }
    /// Where a column lies, across the grid.
    QRect columnSpan(const Field& field) const;

    QSize sizeHint() const override;

private:
    class Delegate;

    int columnOf(const Field& field) const;
    int currentColumn() const;
    int widthOf(const GridColumn& column) const;
    void fitHeadings();
    void store(const QModelIndex& cell, Decimal value);
    void leave(const QModelIndex& cell);
    bool flipTick(const QModelIndex& cell);
    bool pick(const QModelIndex& cell);
    QModelIndex nextTypedCell(int step) const;
    void moveOnAfterEnter();

    bool finishTyping() override;
    void currentChanged(const QModelIndex& current, const QModelIndex& previous) override;
    bool focusNextPrevChild(bool next) override;
    void keyboardSearch(const QString&) override {}
    void keyPressEvent(QKeyEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

    GridModel model_;
    int visibleRows_ = 10;
    int columnWhileEmpty_ = -1;
    int pickColumn_ = -1;
    std::function<void(const Row&)> onPick_;
    RowAction onEdit_;
    RowAction onLeaveCell_;
};

/// A strip to put below a grid, which keeps each box under the column that it sums.
class GridTotals : public ControlOf<QWidget> {
public:
    struct Total {
        Field field;
        QWidget& box;
    };

    /// The caption stands to the left of the first box.
    GridTotals(const std::string& name, Grid& grid, const std::string& caption,
               std::vector<Total> totals);

private:
    void arrange();
    void resizeEvent(QResizeEvent*) override { arrange(); }

    Grid& grid_;
    QWidget* caption_;
    std::vector<Total> totals_;
};

}  // namespace xud
