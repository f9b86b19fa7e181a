#include "platform/forms/boxes.h"

#include <QKeyEvent>
#include <QRegularExpressionValidator>
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/look.h"
#include "platform/forms/messages.h"
#include "platform/forms/wait_window.h"
#include "platform/values/text.h"

namespace xud {
namespace {

constexpr int widestText = 32;
constexpr int dateLength = 10;

class TextValidator : public QValidator {
public:
    TextValidator(QLineEdit& box, int length, bool digitsOnly)
        : QValidator(&box), limit_(length), digitsOnly_(digitsOnly) {
        // A longer text that the program has put there can be edited, but not made longer.
        connect(&box, &QLineEdit::textChanged, this, [this, length](const QString& text) {
            limit_ = std::max<qsizetype>(length, text.size());
        });
    }

    State validate(QString& text, int&) const override {
        const bool fits = text.size() <= limit_;
        const bool allowed = std::ranges::all_of(
            text, [&](QChar c) { return digitsOnly_ ? c >= '0' && c <= '9' : c >= ' '; });
        return fits && allowed && isStorable(text.toStdString()) ? Acceptable : Invalid;
    }

private:
    qsizetype limit_;
    bool digitsOnly_;
};

bool isArrival(Qt::FocusReason reason) {
    return reason != Qt::ActiveWindowFocusReason && reason != Qt::PopupFocusReason;
}

}  // namespace

int boxHeight(const QWidget& widget) {
    QLineEdit probe;
    probe.setFont(widget.font());
    return probe.sizeHint().height();
}

void LineEdit::setDisplayOnly() {
    setReadOnly(true);
    setFocusPolicy(Qt::NoFocus);
    QPalette tinted = palette();
    tinted.setColor(QPalette::Base, colour::readOnly);
    tinted.setColor(QPalette::Text, colour::darkBlue);
    setPalette(tinted);
}

void LineEdit::setColumns(int columns, bool grows) {
    columns_ = columns;
    setSizePolicy(grows ? QSizePolicy::Expanding : QSizePolicy::Fixed, QSizePolicy::Fixed);
    updateGeometry();
}

QSize LineEdit::sizeHint() const {
    return {fontMetrics().horizontalAdvance(QString(columns_, '0')) + 16,
            QLineEdit::sizeHint().height()};
}

void LineEdit::focusInEvent(QFocusEvent* event) {
    QLineEdit::focusInEvent(event);
    if (isArrival(event->reason())) {
        focusedByClick_ = event->reason() == Qt::MouseFocusReason;
        setModified(false);
        selectAll();
    }
    if (!isModified()) textOnEntry_ = text();
}

void LineEdit::mousePressEvent(QMouseEvent* event) {
    if (!std::exchange(focusedByClick_, false)) QLineEdit::mousePressEvent(event);
}

void LineEdit::keyPressEvent(QKeyEvent* event) {
    if (event->key() == Qt::Key_Escape && isModified()) {
        selectAll();
        insert(textOnEntry_);
        setModified(false);
        selectAll();
        return;
    }
    const QString before = displayText();
    const int cursorBefore = hasSelectedText() ? -1 : cursorPosition();
    type(*event);
    const bool typed = !event->text().isEmpty() && event->text().front().isPrint() &&
                       (displayText() != before || cursorPosition() != cursorBefore);
    if (typed && hasFocus() && !hasSelectedText() && cursorPosition() == displayText().size() &&
        isFull()) {
        focusNextChild();
    }
}

TextBox::TextBox(const std::string& name, int length, Kind kind)
    : ControlOf(name), length_(length) {
    setValidator(new TextValidator(*this, length, kind == Kind::digits));
    if (kind == Kind::password) setEchoMode(Password);
    // Capitals, which clerks type, are wider than digits.
    const int columns = kind == Kind::digits ? length : length + length / 4 + 1;
    setColumns(std::min(columns, widestText), columns > widestText);
    connect(this, &QLineEdit::textEdited, this, [this] { changed(); });
}

std::string TextBox::trimmedValue() const {
    return trimmed(value());
}

void TextBox::setValue(const std::string& value) {
    const QValidator* forTyping = validator();
    setValidator(nullptr);
    setText(toQt(value));
    setValidator(forTyping);
    setCursorPosition(0);
}

bool TextBox::isFull() const {
    return text().size() == length_;
}

void TextBox::type(QKeyEvent& key) {
    if (onEnterKey_ && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter)) {
        guarded(onEnterKey_);
    } else {
        LineEdit::type(key);
    }
}

NumberEdit::NumberEdit(NumberFormat format) : format_(format) {
    const QString fraction =
        format.decimals == 0 ? QString() : QString(R"((\.\d{0,%1})?)").arg(format.decimals);
    const QRegularExpression pattern(QString(R"(\d{0,%1})").arg(format.digits) + fraction);
    setValidator(new QRegularExpressionValidator(pattern, this));
    setAlignment(Qt::AlignRight);
    setColumns(format.digits + format.decimals + (format.decimals != 0 ? 1 : 0) +
               (format.thousands ? format.digits / 6 : 0));
    setValue(0);
}

Decimal NumberEdit::value() const {
    return Decimal::parse(text().remove(',').toStdString()).value_or(0).rounded(format_.decimals);
}

void NumberEdit::setValue(Decimal value) {
    NumberFormat shown = format_;
    shown.thousands = format_.thousands && !hasFocus();
    setText(toQt(shown(value)));
    if (hasFocus()) selectAll();
}

void NumberEdit::focusInEvent(QFocusEvent* event) {
    if (text().contains(',')) setValue(value());
    LineEdit::focusInEvent(event);
}

void NumberEdit::focusOutEvent(QFocusEvent* event) {
    if (isArrival(event->reason())) setValue(value());
    LineEdit::focusOutEvent(event);
}

void NumberEdit::type(QKeyEvent& key) {
    const QString typed = key.text();
    if (isReadOnly() || typed.size() != 1) return LineEdit::type(key);
    if (typed == "." || typed == ",") {
        if (format_.decimals != 0) insert(".");
        return;
    }
    const bool wholePartFull = !hasSelectedText() && cursorPosition() == format_.digits &&
                               text().size() == format_.digits && !text().contains('.');
    if (typed.front().isDigit() && wholePartFull && format_.decimals != 0) insert(".");
    LineEdit::type(key);
}

NumberBox::NumberBox(const std::string& name, NumberFormat format) : ControlOf(name, format) {
    connect(this, &QLineEdit::textEdited, this, [this] { changed(); });
}

bool NumberBox::isFull() const {
    if (format().decimals == 0) return text().size() == format().digits;
    return text().section('.', 1).size() == format().decimals;
}

DateBox::DateBox(const std::string& name) : ControlOf(name) {
    setInputMask("00/00/0000");
    setColumns(dateLength);
    connect(this, &QLineEdit::textEdited, this, [this] { changed(); });
}

Date DateBox::value() const {
    return Date::parse(displayText().toStdString()).value_or(Date{});
}

void DateBox::setValue(Date value) {
    setText(toQt(value.toString()));
    setCursorPosition(0);
}

bool DateBox::isFull() const {
    return true;
}

Refusal DateBox::refusal() const {
    if (Date::parse(displayText().toStdString())) return std::nullopt;
    return Message{"Fecha no válida", "Ingreso de Datos", Icon::stop};
}

bool DateBox::finishTyping() {
    if (const Refusal refused = refusal()) {
        tell(*refused);
        selectAll();
        return false;
    }
    setValue(value());  // as 01/03/2100 where 1/3/2100 was typed
    return true;
}

Spinner::Spinner(const std::string& name, int lowest, int highest, int start)
    : ControlOf(name), lowest_(lowest), highest_(highest), start_(start) {
    setRange(0, QString(QString::number(highest).size(), '9').toInt());
    setAlignment(Qt::AlignRight);
    setFocusPolicy(Qt::StrongFocus);
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    setMinimumSize(72, boxHeight(*this));
}

void Spinner::focusInEvent(QFocusEvent* event) {
    QSpinBox::focusInEvent(event);
    if (event->reason() != Qt::MouseFocusReason) return;
    // After the click, which would leave the cursor beside the old digits.
    QMetaObject::invokeMethod(this, &QSpinBox::selectAll, Qt::QueuedConnection);
}

void Spinner::stepBy(int steps) {
    setValue(std::clamp(value() == 0 ? start_ : value() + steps, lowest_, highest_));
    selectAll();
    changed();
}

bool Spinner::finishTyping() {
    interpretText();
    if (value() == 0 || (value() >= lowest_ && value() <= highest_)) return true;
    notice("Intervalo: " + std::to_string(lowest_) + " a " + std::to_string(highest_));
    selectAll();
    return false;
}

}  // namespace xud
