#pragma once

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QListWidget>
#include <vector>

#include "platform/forms/control.h"

// Controls to choose with. Entries and options are numbered from 1, and 0 is none.

namespace xud {

using Entries = std::vector<std::string>;

/// A drop-down list. Picking an entry with the mouse or the keys runs `onChange`.
class DropList : public ControlOf<QComboBox> {
public:
    explicit DropList(const std::string& name, const Entries& entries = {}, int chosen = 0);

    void setEntries(const Entries& entries, int chosen = 0);
    int value() const { return currentIndex() + 1; }
    bool isEmpty() const { return value() == 0; }
    /// A number that no entry has chooses none.
    void setValue(int number) { setCurrentIndex(number <= count() ? number - 1 : -1); }
    std::string entry() const { return currentText().toStdString(); }

    /// Room for that many characters; the open list is always as wide as its entries.
    void setColumns(int columns);
    /// The list still takes the focus, but its entry cannot be changed.
    void setReadOnly() { readOnly_ = true; }

    /// For a list whose entry is acted on both when it is picked and when the list is left. The
    /// arrows only browse, and a picked entry is not acted on again by leaving. False keeps the
    /// focus in the list.
    void onChoice(std::function<bool()> action);

private:
    void showPopup() override;
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;

    std::function<bool()> onChoice_;
    bool readOnly_ = false;
    bool browsing_ = false;
    int actedOn_ = 0;
};

/// A list with every entry in sight. Moving the selection runs `onChange`.
class ListBox : public ControlOf<QListWidget> {
public:
    explicit ListBox(const std::string& name);

    void setEntries(const Entries& entries, int chosen = 0);
    int value() const { return selectedItems().empty() ? 0 : currentRow() + 1; }
    void setValue(int number);
    std::string entry() const;

    /// Runs on Enter or a double click, also when the list is empty.
    void onPick(Action action) { onPick_ = std::move(action); }

private:
    void keyPressEvent(QKeyEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

    Action onPick_;
};

class OptionGroup : public ControlOf<QWidget> {
public:
    /// `perLine` options stand side by side.
    OptionGroup(const std::string& name, const Entries& captions, int chosen = 1, int perLine = 1);

    int value() const { return std::max(0, options_.checkedId()); }
    /// A number that no option has chooses none.
    void setValue(int number);
    QAbstractButton& option(int number) { return *options_.button(number); }

private:
    QButtonGroup options_;
};

class CheckBox : public ControlOf<QCheckBox> {
public:
    explicit CheckBox(const std::string& name, const std::string& caption = {});

    bool value() const { return isChecked(); }
    void setValue(bool ticked) { setChecked(ticked); }
};

}  // namespace xud
