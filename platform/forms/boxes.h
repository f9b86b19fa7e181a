#pragma once

#include <QLineEdit>
#include <QSpinBox>

#include "platform/forms/control.h"
#include "platform/values/date.h"
#include "platform/values/number_format.h"

// Boxes to type in. One that is typed full to its last position passes the focus on by itself.

namespace xud {

/// A line that is wholly selected whenever the focus arrives, so that typing replaces it.
class LineEdit : public QLineEdit {
public:
    /// Shown on a tinted ground, and passed over by the focus.
    void setDisplayOnly();
    /// Room for that many average characters; `grows` lets it take more where there is more.
    void setColumns(int columns, bool grows = false);

    QSize sizeHint() const override;

protected:
    void focusInEvent(QFocusEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    /// Whether the key just typed has filled the last position.
    virtual bool isFull() const { return false; }
    /// Types a key; by default, as any line does.
    virtual void type(QKeyEvent& key) { QLineEdit::keyPressEvent(&key); }

private:
    int columns_ = 20;
    bool focusedByClick_ = false;
    QString textOnEntry_;
};

inline constexpr int longestTypedPath = 260;

/// The height of a one-line box in the widget's font. Lists and spinners are given it too, so that
/// a row of controls stands level.
int boxHeight(const QWidget& widget);

class TextBox : public ControlOf<LineEdit> {
public:
    enum class Kind { text, password, digits };

    /// Takes up to `length` characters, and only those that a table can store. A longer value set
    /// by the program is kept whole.
    TextBox(const std::string& name, int length, Kind kind = Kind::text);

    /// As typed, blanks included.
    std::string value() const { return text().toStdString(); }
    std::string trimmedValue() const;
    bool isBlank() const { return trimmedValue().empty(); }
    void setValue(const std::string& value);

    /// In place of moving on to the next control.
    void onEnterKey(Action action) { onEnterKey_ = std::move(action); }

private:
    bool isFull() const override;
    void type(QKeyEvent& key) override;

    int length_;
    Action onEnterKey_;
};

/// Takes digits and one point or comma, within its format, and no sign. Digits beyond the whole
/// part run on into the decimals.
class NumberEdit : public LineEdit {
public:
    explicit NumberEdit(NumberFormat format);

    Decimal value() const;
    std::int64_t whole() const { return value().whole(); }
    bool isZero() const { return value().isZero(); }
    void setValue(Decimal value);

protected:
    const NumberFormat& format() const { return format_; }
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void type(QKeyEvent& key) override;

private:
    NumberFormat format_;
};

class NumberBox : public ControlOf<NumberEdit> {
public:
    NumberBox(const std::string& name, NumberFormat format);

private:
    bool isFull() const override;
};

/// dd/mm/yyyy or empty. It cannot be left while it holds anything else, such as 31/02/2019.
class DateBox : public ControlOf<LineEdit> {
public:
    explicit DateBox(const std::string& name);

    /// Empty for an impossible date too, which `refusal` tells apart.
    Date value() const;
    bool isEmpty() const { return value().isEmpty(); }
    void setValue(Date value);

    Refusal refusal() const override;

private:
    bool isFull() const override;
    bool finishTyping() override;
};

/// A whole number within a range, or 0 for none yet. It cannot be left while it holds any other.
class Spinner : public ControlOf<QSpinBox> {
public:
    /// The arrows begin at `start` when the box holds 0.
    Spinner(const std::string& name, int lowest, int highest, int start);

private:
    void focusInEvent(QFocusEvent* event) override;
    void stepBy(int steps) override;
    StepEnabled stepEnabled() const override { return StepUpEnabled | StepDownEnabled; }
    bool finishTyping() override;

    int lowest_;
    int highest_;
    int start_;
};

}  // namespace xud
