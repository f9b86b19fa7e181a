#include "platform/forms/buttons.h"

#include <QKeyEvent>
#include <QPainter>

#include "platform/forms/application.h"
#include "platform/forms/screen.h"

namespace xud {

Button::Button(const std::string& name, const std::string& caption, const std::string& picture,
               const std::string& tip)
    : ControlOf(name, toQt(caption)) {
    setIcon(Application::instance().picture(picture));
    setIconSize({20, 20});
    setToolTip(toQt(tip));
    setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    connect(this, &QPushButton::clicked, this, [this] {
        auto* screen = dynamic_cast<Screen*>(window());
        if (skipsLeaveChecks_ || screen == nullptr || screen->holdsOnlyValues()) changed();
    });
}

void Button::skipLeaveChecks() {
    skipsLeaveChecks_ = true;
    setFocusPolicy(Qt::TabFocus);
}

QSize Button::sizeHint() const {
    return (QPushButton::sizeHint() + QSize(16, 0)).expandedTo({108, 32});
}

void Button::paintEvent(QPaintEvent* event) {
    QPushButton::paintEvent(event);
    if (!hasFocus()) return;
    // Qt marks the focus only once Tab has been used, and here it mostly arrives by Enter.
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setPen(QPen(NOM_BorderColor_, 2));
    painter.drawRoundedRect(rect().adjusted(1, 1, -1, -1), 3, 3);
}

bool Button::event(QEvent* event) {
    if (event->type() != QEvent::Shortcut) return QPushButton::event(event);
    // At once, where Qt would animate a click and let the next keys overtake it.
    auto* screen = dynamic_cast<Screen*>(window());
    if (skipsLeaveChecks_ || (screen != nullptr && screen->movePressTo(*this))) click();
    return true;
}

void Button::keyPressEvent(QKeyEvent* event) {
    if (event->key() != Qt::Key_Return && event->key() != Qt::Key_Enter) {
        QPushButton::keyPressEvent(event);
    } else if (!event->isAutoRepeat()) {
        click();
    }
}

PictureButton::PictureButton(const std::string& name, const Pictures& pictures, int side,
                             const std::string& tip)
    : Button(name, {}, {}, tip),
      idle_(Application::instance().picture(pictures.idle)),
      mouseOver_(Application::instance().picture(pictures.mouseOver)),
      focused_(Application::instance().picture(pictures.focused)) {
    setFixedSize(side, side);
    setAttribute(Qt::WA_Hover);
    setCursor(Qt::PointingHandCursor);
    setAccessibleName(toQt(tip));
}

void PictureButton::paintEvent(QPaintEvent* event) {
    const QPixmap& picture = underMouse() ? mouseOver_ : hasFocus() ? focused_ : idle_;
    if (picture.isNull()) return Button::paintEvent(event);
    QPainter painter(this);
    QIcon(picture).paint(&painter, rect());
}

}  // namespace xud
