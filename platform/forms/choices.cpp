#include "platform/forms/choices.h"

#include <QGridLayout>
#include <QKeyEvent>
#include <QRadioButton>
#include <QScopedValueRollback>
#include <utility>

#include "platform/forms/application.h"
#include "platform/forms/boxes.h"

namespace xud {

DropList::DropList(const std::string& name, const Entries& entries, int chosen) : ControlOf(name) {
    setFocusPolicy(Qt::StrongFocus);
    setSizeAdjustPolicy(AdjustToContents);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumHeight(boxHeight(*this));
    setMaxVisibleItems(15);
    setEntries(entries, chosen);
    connect(this, &QComboBox::currentIndexChanged, this, [this] { actedOn_ = 0; });
    connect(this, &QComboBox::activated, this, [this] {
        changed();
        if (onChoice_ && !browsing_) guarded([this] { actedOn_ = onChoice_() ? value() : 0; });
    });
}

void DropList::setEntries(const Entries& entries, int chosen) {
    clear();
    for (const std::string& text : entries) addItem(toQt(text));
    setValue(chosen);
}

void DropList::setColumns(int columns) {
    setSizeAdjustPolicy(AdjustToMinimumContentsLengthWithIcon);
    setMinimumContentsLength(columns);
    setIconSize({0, 0});
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

void DropList::onChoice(std::function<bool()> action) {
    onChoice_ = std::move(action);
    onLeave([this] { return std::exchange(actedOn_, 0) != 0 || onChoice_(); });
}

void DropList::showPopup() {
    if (readOnly_) return;
    view()->setMinimumWidth(view()->sizeHintForColumn(0) + 24);
    QComboBox::showPopup();
}

void DropList::keyPressEvent(QKeyEvent* event) {
    if (readOnly_) return event->ignore();
    const QScopedValueRollback browsing(browsing_, true);
    QComboBox::keyPressEvent(event);
}

void DropList::wheelEvent(QWheelEvent* event) {
    event->ignore();  // a wheel that passes over a form must not change it
}

ListBox::ListBox(const std::string& name) : ControlOf(name) {
    connect(this, &QListWidget::itemSelectionChanged, this, [this] {
        // Afterwards, so that a message of the handler does not come in the middle of a click.
        QMetaObject::invokeMethod(
            this, [this] { changed(); }, Qt::QueuedConnection);
    });
}

void ListBox::setEntries(const Entries& entries, int chosen) {
    const QSignalBlocker byProgram(this);
    clear();
    for (const std::string& text : entries) addItem(toQt(text));
    setValue(chosen);
}

void ListBox::setValue(int number) {
    const QSignalBlocker byProgram(this);
    setCurrentRow(number - 1, QItemSelectionModel::ClearAndSelect);
}

std::string ListBox::entry() const {
    return value() == 0 ? "" : currentItem()->text().toStdString();
}

void ListBox::keyPressEvent(QKeyEvent* event) {
    if (onPick_ && (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter)) {
        guarded(onPick_);
    } else if (value() == 0 && count() != 0 && event->key() == Qt::Key_Down) {
        setCurrentRow(0, QItemSelectionModel::ClearAndSelect);
    } else {
        QListWidget::keyPressEvent(event);
    }
}

void ListBox::mouseDoubleClickEvent(QMouseEvent* event) {
    QListWidget::mouseDoubleClickEvent(event);
    if (onPick_) guarded(onPick_);
}

OptionGroup::OptionGroup(const std::string& name, const Entries& captions, int chosen, int perLine)
    : ControlOf(name) {
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins({});
    grid->setHorizontalSpacing(14);
    grid->setVerticalSpacing(3);
    grid->setColumnStretch(perLine, 1);
    setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    int place = 0;
    for (const std::string& caption : captions) {
        auto* button = new QRadioButton(toQt(caption));
        button->setObjectName(objectName() + ".Option" + QString::number(place + 1));
        grid->addWidget(button, place / perLine, place % perLine);
        options_.addButton(button, ++place);
    }
    setValue(chosen);
    connect(&options_, &QButtonGroup::idToggled, this, [this](int number, bool on) {
        if (!on) return;
        setFocusProxy(&option(number));
        changed();
    });
}

void OptionGroup::setValue(int number) {
    const QSignalBlocker byProgram(options_);
    options_.setExclusive(false);
    for (QAbstractButton* button : options_.buttons()) {
        button->setChecked(options_.id(button) == number);
    }
    options_.setExclusive(true);
    setFocusProxy(&option(std::max(1, value())));
}

CheckBox::CheckBox(const std::string& name, const std::string& caption)
    : ControlOf(name, toQt(caption)) {
    connect(this, &QCheckBox::clicked, this, [this] { changed(); });
}

}  // namespace xud
