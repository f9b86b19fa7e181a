#include "platform/forms/screen.h"

#include <QAbstractButton>
#include <QAbstractSpinBox>
#include <QBoxLayout>
#include <QCloseEvent>
#include <QEventLoop>
#include <QLineEdit>
#include <QPainter>
#include <QScreen>
#include <algorithm>

#include "platform/forms/application.h"
#include "platform/forms/messages.h"

namespace xud {
namespace {

constexpr int margin = 10;
constexpr int titleBarHeight = 32;

Qt::WindowFlags flagsFor(const Frame& frame) {
    if (!frame.titleBar) return Qt::Dialog | Qt::FramelessWindowHint;
    const Qt::WindowFlags flags = Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint;
    return frame.closeBox ? flags | Qt::WindowCloseButtonHint : flags;
}

/// The widget that a click on `widget` would give the focus to, if any.
QWidget* clickTarget(QWidget* widget) {
    for (; widget != nullptr && !widget->isWindow(); widget = widget->parentWidget()) {
        if (widget->isEnabled() && (widget->focusPolicy() & Qt::ClickFocus) != 0) return widget;
    }
    return nullptr;
}

QWidget* parentForScreens() {
    QWidget* modal = QApplication::activeModalWidget();
    return modal != nullptr ? modal : Application::mainWindow();
}

}  // namespace

Screen::Screen(const std::string& name, const std::string& caption, Frame frame)
    : QWidget(parentForScreens(), flagsFor(frame)),
      frame_(std::move(frame)),
      picture_(Application::instance().picture(frame_.picture)),
      body_(new QVBoxLayout),
      band_(new QWidget(this)) {
    setObjectName(toQt(name));
    setCaption(caption);

    const int inset = frame_.band == Band::none ? frame_.border : frame_.bandInset;
    auto* whole = new QVBoxLayout(this);
    whole->setContentsMargins(inset, inset, inset, inset);
    whole->setSpacing(0);
    body_->setContentsMargins(margin, margin, margin, margin);
    whole->addLayout(body_, 1);
    whole->insertWidget(frame_.band == Band::header ? 0 : 1, band_);
    if (frame_.band != Band::none) band_->setFixedHeight(frame_.bandHeight);

    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { noteFocus(now); });
}

void Screen::setCaption(const std::string& caption) {
    setWindowTitle(toQt(caption));
}

void Screen::setBody(const ui::Item& content) {
    content.addTo(*body_);
}

void Screen::setBand(const ui::Item& content) {
    auto* row = new QHBoxLayout(band_);
    row->setContentsMargins(margin, 0, margin, frame_.band == Band::none ? margin : 0);
    content.addTo(*row);
}

void Screen::present() {
    const QRect available = screen()->availableGeometry();
    const QRect room = available.adjusted(2, frame_.titleBar ? titleBarHeight : 0, -2, -4);
    const int caption = frame_.titleBar ? Application::widthForCaption(*this) : 0;
    const int width =
        std::min(room.width(), std::max({wantedSize_.width(), sizeHint().width(), caption}));
    const int needed = hasHeightForWidth() ? heightForWidth(width) : sizeHint().height();
    setFixedSize(width, std::min(room.height(), std::max(wantedSize_.height(), needed)));

    const QWidget* desk = Application::mainWindow();
    const QPoint centre = (desk != nullptr ? desk->geometry() : available).center();
    const QPoint corner = centre - rect().center();
    setGeometry(std::clamp(corner.x(), room.left(), room.right() + 1 - width),
                std::clamp(corner.y(), room.top(), room.bottom() + 1 - height()), width, height());

    if (focusWidget() == nullptr) QWidget::focusNextPrevChild(true);
    show();
    activateWindow();
    // Qt marks the focus of a list or an option only once Tab has been pressed in the window; here
    // it moves by Enter as often, and the first control must show it too.
    setAttribute(Qt::WA_KeyboardFocusChange);
    if (!guarded([this] { opened(); })) finish();
}

void Screen::open(std::unique_ptr<Screen> screen) {
    screen.release()->present();
}

void Screen::run(Qt::WindowModality modality) {
    QEventLoop loop;
    loop_ = &loop;
    setWindowModality(modality);
    present();
    if (!finished_) loop.exec();
    loop_ = nullptr;
}

void Screen::end(const Message* last) {
    if (std::exchange(finished_, true)) return;
    hide();
    // Under Wine, a window that closes just after a message box, while the window manager hands
    // the keys back from the box, at times leaves them with no window at all. So the box goes
    // last: the last message comes once the screen has gone, and gives the keys to the window
    // beneath as it closes.
    if (last != nullptr) {
        tell(*last);
    } else if (QWidget* front = Application::frontWindow()) {
        front->activateWindow();
    }
    if (loop_ != nullptr) {
        loop_->quit();
    } else {
        deleteLater();
    }
}

bool Screen::finishOnYes(const Message& question, const std::function<void()>& work) {
    // The box goes last here too: the screen goes at the answer, while the box still stands.
    const auto goOnYes = [this](Answer answer) {
        if (answer == Answer::yes) hide();
    };
    if (!ask(question, goOnYes)) return false;
    if (!guarded(work)) {
        show();
        activateWindow();
        return false;
    }
    finish();
    return true;
}

void Screen::closeRequested() {
    if (frame_.closeBox) finish();
}

bool Screen::passes(std::initializer_list<Check> checks) {
    const auto* failed = std::ranges::find_if(checks, &Check::fails);
    if (failed == checks.end()) return true;
    tell(failed->message);
    if (failed->focus != nullptr) failed->focus->setFocus();
    return false;
}

bool Screen::mayLeaveFocus() {
    Control* control = Control::around(focusWidget());
    return control == nullptr || control->mayLeave();
}

bool Screen::moveFocusTo(QWidget& target) {
    if (Control::around(&target) != Control::around(focusWidget()) && !mayLeaveFocus()) {
        return false;
    }
    target.setFocus();
    return !finished_;
}

bool Screen::movePressTo(QWidget& button) {
    const int dialogs = dialogsShown();
    return moveFocusTo(button) && dialogsShown() == dialogs;
}

bool Screen::admitsClickOn(QWidget& widget) {
    QWidget* target = clickTarget(&widget);
    if (target == nullptr || Control::around(target) == Control::around(focusWidget())) return true;

    interrupted_ = false;
    const int dialogs = dialogsShown();
    if (!mayLeaveFocus()) return false;
    const bool answered = dialogsShown() != dialogs;
    if (!interrupted_ && !answered) return true;
    // A window came between the press and its release, which went astray: finish the click here,
    // unless a message of the control that was left has answered it.
    target->setFocus();
    auto* button = qobject_cast<QAbstractButton*>(target);
    if (button != nullptr && !answered) button->click();
    return false;
}

bool Screen::holdsOnlyValues() {
    for (QWidget* widget = nextInFocusChain(); widget != this;
         widget = widget->nextInFocusChain()) {
        const auto* control = dynamic_cast<const Control*>(widget);
        if (control == nullptr || widget->window() != this) continue;
        if (const Refusal refusal = control->refusal()) return passes({{true, *refusal, widget}});
    }
    return true;
}

void Screen::noteFocus(QWidget* widget) {
    if (widget == nullptr || widget->window() != this) {
        interrupted_ = true;
        return;
    }
    auto* arrived = dynamic_cast<QWidget*>(Control::around(widget));
    if (finished_ || arrived == focused_) return;
    // Focus given while a message was in front reaches the box as a mere return of the window.
    if (auto* box = qobject_cast<QLineEdit*>(arrived)) box->selectAll();
    if (auto* spinner = qobject_cast<QAbstractSpinBox*>(arrived)) spinner->selectAll();
    const auto announce = [this](QWidget* to, bool hasIt) {
        auto* control = dynamic_cast<Control*>(to);
        if (control == nullptr || !control->onFocus_) return;
        // Afterwards: the handler may show a message, which Qt cannot bear in mid-change.
        const auto handle = [this, control, hasIt] {
            if (!finished_) guarded([&] { control->onFocus_(hasIt); });
        };
        QMetaObject::invokeMethod(to, handle, Qt::QueuedConnection);
    };
    announce(std::exchange(focused_, arrived), false);
    announce(arrived, true);
}

bool Screen::focusNextPrevChild(bool next) {
    return !mayLeaveFocus() || QWidget::focusNextPrevChild(next);
}

void Screen::keyPressEvent(QKeyEvent* event) {
    switch (event->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Down:
            focusNextChild();
            break;
        case Qt::Key_Up:
            focusPreviousChild();
            break;
        case Qt::Key_Escape:
            if (frame_.closeBox) guarded([this] { closeRequested(); });
            break;
        default:
            QWidget::keyPressEvent(event);
    }
}

void Screen::closeEvent(QCloseEvent* event) {
    event->ignore();
    guarded([this] { closeRequested(); });
}

void Screen::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const int border = frame_.border;
    painter.fillRect(rect(), frame_.borderColor);
    const QRect inside = rect().adjusted(border, border, -border, -border);
    painter.fillRect(inside, frame_.background);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawPixmap(inside, picture_);
    if (frame_.band == Band::none) return;
    painter.fillRect(band_->geometry(), frame_.bandEdge);
    painter.fillRect(band_->geometry().adjusted(1, 1, -1, -1), frame_.bandColor);
}

}  // namespace xud
