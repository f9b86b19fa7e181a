// A main window of Qt's alone, with a window that it owns and a message box, and nothing of ours
// around them, to tell what Qt and the system do with the focus when a window closes from what we
// do. The owned window opens over the main one; its button shows the message and closes it in the
// order that the first argument names:
//
//   message-then-close    the message over the owned window, then the window closed
//   message-then-delete   the message over the owned window, then the window deleted as it stands
//   message-then-hide     the message over the owned window, which is activated again, hidden,
//                         the main window activated, and the owned window deleted later
//   message-over-main     the message over the main window, then the owned window closed
//   close-then-message    the owned window hidden, the message over the main window, and the
//                         owned window deleted later
//   hide-on-answer        the message over the owned window, which is hidden as the message's
//                         button is pressed, before the box goes, and deleted later
//   close                 the owned window closed, with no message
//
// followed by "modeless" or "modal" for the owned window. Each window that comes to the front is
// written as a line "front TITLE" into the file that the third argument names, "front" alone when
// none is, and "menu" once the menu of the main window opens, as Alt+S does.

#include <QApplication>
#include <QFile>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <functional>
#include <map>

namespace {

/// `onAnswer` runs as the button is pressed, before the box goes.
void tell(QWidget* parent, const std::function<void()>& onAnswer = {}) {
    QMessageBox box(QMessageBox::Information, "Mensaje de Qt", "Hecho.", QMessageBox::Ok, parent);
    if (onAnswer) QObject::connect(&box, &QMessageBox::buttonClicked, onAnswer);
    box.exec();
}

void closeLater(QWidget* window) {
    window->setAttribute(Qt::WA_DeleteOnClose);
    window->close();
}

}  // namespace

int main(int argc, char** argv) {
    QApplication application(argc, argv);
    if (argc != 4) return 2;
    QFile file(QString::fromLocal8Bit(argv[3]));
    if (!file.open(QIODevice::WriteOnly)) return 2;
    const auto note = [&file](const QString& line) {
        file.write((line + '\n').toUtf8());
        file.flush();
    };

    QMainWindow main;
    main.setWindowTitle("Escritorio de Qt");
    QMenu* menu = main.menuBar()->addMenu("&Sueldos");
    menu->addAction("Uno");
    QObject::connect(menu, &QMenu::aboutToShow, [&] { note("menu"); });
    QObject::connect(&application, &QGuiApplication::focusWindowChanged, [&](QWindow* window) {
        note("front " + (window != nullptr ? window->title() : QString()));
    });

    auto* owned = new QWidget(&main, Qt::Dialog);
    owned->setWindowTitle("Pantalla de Qt");
    if (qstrcmp(argv[2], "modal") == 0) owned->setWindowModality(Qt::ApplicationModal);
    auto* button = new QPushButton("&Aceptar", owned);
    (new QVBoxLayout(owned))->addWidget(button);
    owned->resize(300, 120);

    const std::map<QString, std::function<void()>> orders = {
        {"message-then-close",
         [&] {
             tell(owned);
             closeLater(owned);
         }},
        {"message-then-delete",
         [&] {
             tell(owned);
             owned->deleteLater();
         }},
        {"message-then-hide",
         [&] {
             tell(owned);
             owned->activateWindow();
             owned->hide();
             main.activateWindow();
             owned->deleteLater();
         }},
        {"message-over-main",
         [&] {
             tell(&main);
             closeLater(owned);
         }},
        {"close-then-message",
         [&] {
             owned->hide();
             tell(&main);
             owned->deleteLater();
         }},
        {"close", [&] { closeLater(owned); }},
        {"hide-on-answer",
         [&] {
             tell(owned, [owned] { owned->hide(); });
             owned->deleteLater();
         }},
    };
    const auto order = orders.find(QString::fromLocal8Bit(argv[1]));
    if (order == orders.end()) return 2;
    QObject::connect(button, &QPushButton::clicked, order->second);

    main.showMaximized();
    QTimer::singleShot(0, owned, [owned] {
        owned->show();
        owned->activateWindow();
    });
    return QApplication::exec();
}
