#include "payroll/core/screens/payroll_window.h"

#include <QKeyEvent>
#include <QMenuBar>
#include <QShortcut>

#include "platform/forms/application.h"

namespace xud {

PayrollWindow::PayrollWindow(Context context)
    : MainWindow(context.empresa_ + "          GESTION : " + context.gestion_ + "     (" +
                     context.year.span("  AL  ") + ")",
                 context.install.icon(), Buttons::minimiseAndMaximise),
      context_(std::move(context)) {
    menu1();
}

PayrollWindow::~PayrollWindow() {
    destroyScreens();
}

void PayrollWindow::menu1() {
    menuBar()->setNativeMenuBar(false);
    padsueldos_ = addPad("padsueldos", " PLANILLA DE SUELDOS", Qt::Key_S);
    padsueldos_->setMenu(build(payrollPopups().front()));
    opensOnTrigger(*addPad("acerca_de", " Acerca de QIZ-VOQ...", Qt::Key_J), "cn_acerc");
    padsalir_ = addPad("padsalir", " SALIR", Qt::Key_L);
    opensOnTrigger(*padsalir_, "cn_backs");
}

QAction* PayrollWindow::addPad(const char* name, const char* prompt, Qt::Key key) {
    QAction* pad = menuBar()->addAction(prompt);
    pad->setObjectName(name);

    // The shortcut works from every screen, but a greyed pad leaves its key to their buttons.
    auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | key), this);
    shortcut->setContext(Qt::ApplicationShortcut);
    connect(pad, &QAction::enabledChanged, shortcut, &QShortcut::setEnabled);
    connect(shortcut, &QShortcut::activated, pad, [this, pad] {
        if (pad->menu() == nullptr) return pad->trigger();
        menuBar()->setActiveAction(pad);
        // An arrow lights the first available bar; making it active would also unfold its popup.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        if (pad->menu()->activeAction() == nullptr) QApplication::sendEvent(pad->menu(), &down);
    });
    return pad;
}

QMenu* PayrollWindow::build(const Popup& popup) {
    auto* menu = new QMenu(this);
    menu->setObjectName(toQt(popup.name));
    for (const MenuBar& bar : popup.bars) {
        QAction* action =
            menu->addAction(Application::instance().picture(bar.picture), toQt(bar.prompt));
        action->setSeparator(bar.prompt.empty());
        if (const Popup* inner = popupNamed(bar.opens)) {
            action->setMenu(build(*inner));
        } else {
            opensOnTrigger(*action, bar.opens);
        }
    }
    return menu;
}

void PayrollWindow::opensOnTrigger(QAction& action, const std::string& screen) {
    action.setData(toQt(screen));
    connect(&action, &QAction::triggered, this, [this, screen] { guarded([&] { open(screen); }); });
}

void PayrollWindow::open(const std::string& name) {
    const auto maker = makers_.find(name);
    if (maker != makers_.end()) Screen::open(maker->second(*this));
}

void PayrollWindow::INPUT_() {
    padsueldos_->setEnabled(false);
    padsalir_->setEnabled(false);
}

void PayrollWindow::OUTPUT_() {
    padsueldos_->setEnabled(true);
    padsalir_->setEnabled(true);
}

void PayrollWindow::setBarAvailable(const std::string& popup, int bar, bool available) {
    const Popup* found = popupNamed(popup);
    if (found == nullptr) return;
    if (QAction* action = findChild<QMenu*>(toQt(found->name))->actions().value(bar - 1)) {
        action->setEnabled(available);
    }
}

int PayrollWindow::run() {
    if (!exitStatus_) loop_.exec();
    return exitStatus_.value_or(0);
}

void PayrollWindow::SALIR(int status) {
    exitStatus_ = status;
    loop_.quit();
}

}  // namespace xud
