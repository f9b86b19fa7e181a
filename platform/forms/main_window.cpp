#include "platform/forms/main_window.h"

#include <QCloseEvent>
#include <QScreen>
#include <QTimer>

#include "platform/forms/application.h"
#include "platform/forms/qt_text.h"
#include "platform/forms/screen.h"

namespace xud {

MainWindow::MainWindow(const std::string& caption, const Path& icon, Buttons buttons) {
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint);
    setWindowFlag(Qt::WindowMaximizeButtonHint, buttons == Buttons::minimiseAndMaximise);
    setCaption(caption);
    QApplication::setWindowIcon(QIcon(QPixmap(toQt(toText(icon)))));
    setContextMenuPolicy(Qt::NoContextMenu);
    // Screens are centred on it before the window manager has maximised it.
    setGeometry(screen()->availableGeometry());

    auto* desk = new QWidget;
    desk->setAutoFillBackground(true);
    desk->setPalette(QPalette(colour::darkBlue, colour::darkBlue));
    setCentralWidget(desk);
}

void MainWindow::setCaption(const std::string& caption) {
    setWindowTitle(toQt(caption));
}

void MainWindow::destroyScreens() {
    for (QWidget* child : findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        delete dynamic_cast<Screen*>(child);
    }
}

void MainWindow::closeEvent(QCloseEvent* event) {
    event->ignore();
    if (onCloseRequest_) guarded(onCloseRequest_);
}

// A window manager may activate the desk after the screen that is shown on it, as it maps the two;
// the keys would then go nowhere, though the screen looks ready for them. A click on the desk gets
// to the menu all the same, and an open menu keeps the keys.
void MainWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    if (event->type() != QEvent::ActivationChange || !isActiveWindow()) return;
    QTimer::singleShot(0, this, [this] {
        QWidget* front = Application::frontWindow();
        if (front != this && front != nullptr && isActiveWindow() && !isMinimized() &&
            QApplication::activePopupWidget() == nullptr) {
            front->activateWindow();
        }
    });
}

}  // namespace xud
