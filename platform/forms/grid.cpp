#include "platform/forms/grid.h"

#include <QHeaderView>
#include <QKeyEvent>
#include <QPainter>
#include <QScrollBar>
#include <QStyledItemDelegate>
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/boxes.h"
#include "platform/forms/labels.h"

namespace xud {
namespace {

using Kind = GridColumn::Kind;

constexpr int lineHeight = 22;
constexpr int cellPadding = 12;

bool isEnter(int key) {
    return key == Qt::Key_Return || key == Qt::Key_Enter;
}

bool isMove(int key) {
    return isEnter(key) || key == Qt::Key_Tab || key == Qt::Key_Backtab ||
           (key >= Qt::Key_Left && key <= Qt::Key_PageDown);
}

}  // namespace

/// Paints ticks and the frame of the current cell, and edits typed cells.
class Grid::Delegate : public QStyledItemDelegate {
public:
    explicit Delegate(Grid& grid) : QStyledItemDelegate(&grid), grid_(grid) {}

    void paint(QPainter* painter, const QStyleOptionViewItem& given,
               const QModelIndex& cell) const override {
        QStyleOptionViewItem option = given;
        initStyleOption(&option, cell);
        option.state &= ~QStyle::State_HasFocus;
        const bool isTick = grid_.model_.columnOf(cell).kind == Kind::tick;
        const bool ticked = isTick && std::exchange(option.text, {}) == "1";
        grid_.style()->drawControl(QStyle::CE_ItemViewItem, &option, painter, &grid_);
        if (isTick) {
            QStyleOptionButton box;
            box.rect = QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, {14, 14}, given.rect);
            box.state = QStyle::State_Enabled | (ticked ? QStyle::State_On : QStyle::State_Off);
            grid_.style()->drawPrimitive(QStyle::PE_IndicatorCheckBox, &box, painter, &grid_);
        }
        if (given.state.testFlag(QStyle::State_HasFocus)) {
            painter->save();
            painter->setPen(QPen(NOM_BorderColor_, 2, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
            painter->drawRect(given.rect.adjusted(1, 1, -1, -1));
            painter->restore();
        }
    }

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&,
                          const QModelIndex& cell) const override {
        auto* editor = new NumberEdit(grid_.model_.columnOf(cell).format);
        editor->setParent(parent);
        return editor;
    }

    void setEditorData(QWidget* editor, const QModelIndex& cell) const override {
        guarded([&] {
            const Field& field = grid_.model_.columnOf(cell).field;
            static_cast<NumberEdit*>(editor)->setValue(grid_.model_.rowOf(cell).number(field));
        });
    }

    void setModelData(QWidget* editor, QAbstractItemModel*,
                      const QModelIndex& cell) const override {
        grid_.store(cell, static_cast<NumberEdit*>(editor)->value());
    }

    void updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                              const QModelIndex&) const override {
        editor->setGeometry(option.rect);
    }

private:
    bool eventFilter(QObject* editor, QEvent* event) override {
        if (event->type() != QEvent::KeyPress || !isMove(static_cast<QKeyEvent*>(event)->key())) {
            return QStyledItemDelegate::eventFilter(editor, event);
        }
        grid_.finishTyping();
        QApplication::sendEvent(&grid_, event);
        return true;
    }

    Grid& grid_;
};

Grid::Grid(const std::string& name, std::vector<GridColumn> columns)
    : ControlOf(name), model_(std::move(columns)) {
    setModel(&model_);
    setItemDelegate(new Delegate(*this));
    setSelectionBehavior(SelectRows);
    setSelectionMode(SingleSelection);
    setEditTriggers(AnyKeyPressed | DoubleClicked | EditKeyPressed);
    setTabKeyNavigation(false);
    setWordWrap(false);
    setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setHorizontalScrollMode(ScrollPerPixel);

    QPalette colours = palette();
    colours.setColor(QPalette::Highlight, colour::currentRow);
    colours.setColor(QPalette::HighlightedText, colour::text);
    setPalette(colours);

    verticalHeader()->hide();
    verticalHeader()->setMinimumSectionSize(lineHeight);
    verticalHeader()->setDefaultSectionSize(lineHeight);
    fitHeadings();
}

int Grid::widthOf(const GridColumn& column) const {
    int width = fontMetrics().horizontalAdvance(QString(column.width, '0'));
    for (const QString& word : toQt(column.heading).split(' ')) {
        width = std::max(width, horizontalHeader()->fontMetrics().horizontalAdvance(word));
    }
    return width + cellPadding;
}

void Grid::fitHeadings() {
    QHeaderView& header = *horizontalHeader();
    QFont bold = font();
    bold.setBold(true);
    bold.setPixelSize(12);
    header.setFont(bold);
    header.setSectionsClickable(false);
    header.setMinimumSectionSize(cellPadding);
    header.setDefaultAlignment(Qt::AlignCenter | static_cast<Qt::AlignmentFlag>(Qt::TextWordWrap));

    int height = 0;
    for (int i = 0; i < model_.columnCount(); ++i) {
        const GridColumn& column = model_.columns[i];
        setColumnWidth(i, widthOf(column));
        const QRect room(0, 0, widthOf(column) - cellPadding / 2, 0);
        const QRect text =
            header.fontMetrics().boundingRect(room, Qt::TextWordWrap, toQt(column.heading));
        if (!column.heading.empty()) height = std::max(height, text.height() + 10);
    }
    header.setFixedHeight(height);
    if (height == 0) header.hide();
}

QSize Grid::sizeHint() const {
    int width = 2 * frameWidth() + verticalScrollBar()->sizeHint().width();
    for (const GridColumn& column : model_.columns) width += widthOf(column);
    return {width,
            2 * frameWidth() + horizontalHeader()->minimumHeight() + visibleRows_ * lineHeight};
}

void Grid::resizeEvent(QResizeEvent* event) {
    QTableView::resizeEvent(event);
    // The widest column takes the room that is left over.
    const auto widest = std::ranges::max_element(model_.columns, {}, &GridColumn::width);
    const int spare = std::max(0, width() - sizeHint().width());
    setColumnWidth(static_cast<int>(widest - model_.columns.begin()), widthOf(*widest) + spare);
}

void Grid::setRows(Rows rows) {
    const int column = columnWhileEmpty_ = currentColumn();
    model_.replaceRows(std::move(rows));
    const auto typed = std::ranges::find(model_.columns, Kind::typed, &GridColumn::kind);
    const int first = model_.takesTyping() ? static_cast<int>(typed - model_.columns.begin()) : 0;
    setCurrentIndex(model_.index(0, column >= 0 ? column : first));
    scrollToTop();
}

void Grid::changeRows(const std::function<void(Rows&)>& change) {
    finishTyping();
    Rows rows = model_.rows;
    change(rows);
    setRows(std::move(rows));
}

const Row* Grid::currentRow() const {
    return selectionModel()->hasSelection() ? &model_.rows.at(currentIndex().row()) : nullptr;
}

int Grid::columnOf(const Field& field) const {
    const auto found = std::ranges::find(
        model_.columns, field.key(), [](const GridColumn& column) { return column.field.key(); });
    return static_cast<int>(found - model_.columns.begin());
}

int Grid::currentColumn() const {
    return currentIndex().isValid() ? currentIndex().column() : columnWhileEmpty_;
}

bool Grid::isInColumn(const Field& field) const {
    return std::max(0, currentColumn()) == columnOf(field);
}

void Grid::moveToRow(std::size_t row) {
    if (row >= model_.rows.size()) return clearSelection();
    selectionModel()->setCurrentIndex(
        model_.index(static_cast<int>(row), std::max(0, currentIndex().column())),
        QItemSelectionModel::ClearAndSelect | QItemSelectionModel::Rows);
    scrollTo(currentIndex());
}

void Grid::moveToColumn(const Field& field) {
    columnWhileEmpty_ = columnOf(field);
    setCurrentIndex(model_.index(std::max(0, currentIndex().row()), columnOf(field)));
}

QRect Grid::columnSpan(const Field& field) const {
    const int column = columnOf(field);
    return {frameWidth() + columnViewportPosition(column), 0, columnWidth(column), height()};
}

void Grid::onPick(const Field& field, std::function<void(const Row&)> action) {
    pickColumn_ = columnOf(field);
    onPick_ = std::move(action);
}

void Grid::store(const QModelIndex& cell, Decimal value) {
    guarded([&] {
        model_.rowOf(cell).setValue(model_.columnOf(cell).field, value);
        if (onEdit_) onEdit_(model_.rowOf(cell));
    });
    viewport()->update();
}

void Grid::leave(const QModelIndex& cell) {
    if (!onLeaveCell_ || !model_.flags(cell).testFlag(Qt::ItemIsEditable)) return;
    guarded([&] { onLeaveCell_(model_.rowOf(cell)); });
    viewport()->update();
}

void Grid::currentChanged(const QModelIndex& current, const QModelIndex& previous) {
    QTableView::currentChanged(current, previous);
    leave(previous);
}

bool Grid::flipTick(const QModelIndex& cell) {
    if (!cell.isValid() || model_.columnOf(cell).kind != Kind::tick) return false;
    store(cell, cell.data() == "1" ? 0 : 1);
    return true;
}

bool Grid::pick(const QModelIndex& cell) {
    if (!cell.isValid() || cell.column() != pickColumn_) return false;
    guarded([&, row = model_.rowOf(cell)] { onPick_(row); });
    return true;
}

bool Grid::finishTyping() {
    if (QWidget* editor = state() == EditingState ? indexWidget(currentIndex()) : nullptr) {
        commitData(editor);
        closeEditor(editor, QAbstractItemDelegate::NoHint);
    }
    leave(currentIndex());
    return true;
}

QModelIndex Grid::nextTypedCell(int step) const {
    if (!currentIndex().isValid() || !model_.takesTyping()) return {};
    const int columns = model_.columnCount();
    int place = currentIndex().row() * columns + currentIndex().column() + step;
    while (place >= 0 && model_.columns[place % columns].kind != Kind::typed) place += step;
    return place < 0 ? QModelIndex() : model_.index(place / columns, place % columns);
}

bool Grid::focusNextPrevChild(bool next) {
    const QModelIndex cell = nextTypedCell(next ? 1 : -1);
    if (!cell.isValid()) return QTableView::focusNextPrevChild(next);
    setCurrentIndex(cell);
    return true;
}

void Grid::moveOnAfterEnter() {
    const QModelIndex below = currentIndex().siblingAtRow(currentIndex().row() + 1);
    if (below.isValid()) {
        setCurrentIndex(below);
    } else if (!model_.takesTyping()) {
        focusNextChild();
    } else if (const QModelIndex next = nextTypedCell(1); next.isValid()) {
        setCurrentIndex(next.siblingAtRow(0));  // a column of figures is done: start the next
    }
}

void Grid::keyPressEvent(QKeyEvent* event) {
    const QModelIndex cell = currentIndex();
    const bool isTyped = model_.flags(cell).testFlag(Qt::ItemIsEditable);
    const int key = event->key();
    const bool isCharacter = !event->text().isEmpty() && event->text().front().isPrint();
    if (isEnter(key)) {
        if (!pick(cell)) moveOnAfterEnter();
    } else if (isTyped && (key == Qt::Key_Delete || key == Qt::Key_Backspace)) {
        store(cell, 0);
    } else if (key == Qt::Key_Space) {
        flipTick(cell);
    } else if (!isCharacter || QString("0123456789.,").contains(event->text())) {
        QTableView::keyPressEvent(event);
        if (isMove(key)) event->accept();  // an arrow at the edge stays in the grid
    }
    if (currentIndex() != cell) changed();
}

void Grid::mousePressEvent(QMouseEvent* event) {
    QTableView::mousePressEvent(event);
    const QModelIndex cell = indexAt(event->pos());
    flipTick(cell);
    if (cell.isValid()) changed();
}

void Grid::mouseDoubleClickEvent(QMouseEvent* event) {
    const QModelIndex cell = indexAt(event->pos());
    if (!flipTick(cell) && !pick(cell)) QTableView::mouseDoubleClickEvent(event);
}

GridTotals::GridTotals(const std::string& name, Grid& grid, const std::string& caption,
                       std::vector<Total> totals)
    : ControlOf(name),
      grid_(grid),
      caption_(new StyledText(caption, TextStyle::heading)),
      totals_(std::move(totals)) {
    caption_->setParent(this);
    for (const Total& total : totals_) total.box.setParent(this);
    setFixedHeight(totals_.front().box.sizeHint().height());
    connect(grid.horizontalHeader(), &QHeaderView::sectionResized, this, &GridTotals::arrange);
    connect(grid.horizontalScrollBar(), &QScrollBar::valueChanged, this, &GridTotals::arrange);
}

void GridTotals::arrange() {
    for (const auto& [field, box] : totals_) {
        const QRect span = grid_.columnSpan(field);
        box.setGeometry(span.x(), 0, span.width(), height());
    }
    const int width = caption_->sizeHint().width();
    caption_->setGeometry(totals_.front().box.x() - width - 8, 0, width, height());
}

}  // namespace xud
