/*
 * Puts up a small fixed window with the product's name and a request to wait. The constructor
 * shows it and handles events until it is on the display or 100 milliseconds have passed;
 * paintEvent draws all of it by hand, from the frame to the lettering.
 */
#include "launcher/screens/splash.h"

#include <QDeadlineTimer>
#include <QPainter>
#include <QScreen>
#include <QWindow>

#include "platform/forms/application.h"
#include "platform/forms/look.h"
#include "platform/forms/qt_text.h"

namespace xud {

// It draws its own title bar, since one of the window manager's could be dragged.
Presenta::Presenta(const std::string& caption) : QWidget(nullptr, Qt::SplashScreen) {
    setObjectName("Presenta");
    setWindowTitle(toQt(caption));
    setCursor(Qt::WaitCursor);
    setFixedSize(420, 240);
    // rect() starts at 0,0, so its centre is half the window's size; taking that from the screen's
    // centre gives the top left corner.
    move(screen()->availableGeometry().center() - rect().center());
    show();
    // It is painted only once the display has answered, which is not worth a long wait.
    const QDeadlineTimer patience(100);
    while (!windowHandle()->isExposed() && !patience.hasExpired()) Application::processEvents();
}

void Presenta::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), NOM_BorderColor_);
    painter.fillRect(rect().adjusted(MargenGros_, 30, -MargenGros_, -MargenGros_), colour::panel);

    // `middle` is the height of the line's centre: 94 at 52 pixels gives a box from 42 to 146,
    // twice the letter size.
    const auto write = [&](const QString& text, int middle, Qt::Alignment side, int pixels,
                           QFont::Weight weight, const QColor& ink) {
        QFont lettering = font();
        lettering.setPixelSize(pixels);
        lettering.setWeight(weight);
        painter.setFont(lettering);
        painter.setPen(ink);
        const QRect line(14, middle - pixels, width() - 28, 2 * pixels);
        painter.drawText(line, static_cast<int>(side | Qt::AlignVCenter), text);
    };
    write(windowTitle(), 15, Qt::AlignLeft, 13, QFont::Bold, Qt::white);
    write("QIZ-VOQ", 94, Qt::AlignHCenter, 52, QFont::Bold, colour::darkBlue);
    write("Versión 6.0", 138, Qt::AlignHCenter, 14, QFont::Normal, colour::faintText);
    write("Ostavel", 172, Qt::AlignHCenter, 22, QFont::Normal, NOM_BorderColor_);
    write("Espere...", 220, Qt::AlignRight, 13, QFont::Normal, colour::faintText);
}

}  // namespace xud
