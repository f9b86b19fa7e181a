#include "tests/support/screens/clerk.h"

#include <QAbstractEventDispatcher>
#include <QFileDialog>
#include <QMessageBox>
#include <QTest>
#include <QWindow>
#include <algorithm>
#include <future>
#include <stdexcept>
#include <thread>

#include "platform/forms/application.h"
#include "platform/forms/choices.h"
#include "platform/forms/screen.h"
#include "platform/forms/wait_window.h"

namespace xud {
namespace {

using namespace std::chrono_literals;

std::string describe(const QWidget& window) {
    const auto* box = qobject_cast<const QMessageBox*>(&window);
    return (box != nullptr ? box->text() : window.objectName()).toStdString();
}

template <class Widget>
Widget& as(QWidget& widget) {
    if (auto* wanted = dynamic_cast<Widget*>(&widget)) return *wanted;
    throw std::runtime_error("expected another kind of window or control than \"" +
                             describe(widget) + '"');
}

QWidget* keyTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    QWidget& window = Clerk::front();
    return window.focusWidget() != nullptr ? window.focusWidget() : &window;
}

/// The release goes nowhere when the press has closed the window or opened another.
void sendKey(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    const QPointer<QWidget> target = keyTarget();
    QTest::simulateEvent(target, true, key, modifiers, text, false);
    if (target && target->isVisible())
        QTest::simulateEvent(target, false, key, modifiers, text, false);
}

void sendClick(QWidget* widget, QPoint where) {
    const QPointer<QWidget> target = widget;
    QTest::mousePress(target, Qt::LeftButton, {}, where);
    if (target && target->isVisible()) QTest::mouseRelease(target, Qt::LeftButton, {}, where);
}

/// The text that the key gives, as a keyboard gives it with Caps Lock on, which the program keeps
/// so: the character with Alt too, and the control character of a letter with Ctrl.
QString textOf(QKeyCombination pressed) {
    const int key = pressed.key();
    if (key < Qt::Key_Space || key > Qt::Key_AsciiTilde) return {};
    const bool isLetter = key >= Qt::Key_A && key <= Qt::Key_Z;
    if (isLetter && pressed.keyboardModifiers().testFlag(Qt::ControlModifier)) {
        return QChar(key - Qt::Key_A + 1);
    }
    return QChar(key);
}

QPoint centreOfCell(QAbstractItemView& view, int row, int column) {
    const QModelIndex cell = view.model()->index(row, column);
    if (!cell.isValid()) throw std::runtime_error("there is no such cell");
    view.scrollTo(cell);
    return view.visualRect(cell).center();
}

}  // namespace

void Clerk::lookNow(const std::function<void()>& what) {
    std::packaged_task<void()> task(what);
    QMetaObject::invokeMethod(
        qApp, [&] { task(); }, Qt::BlockingQueuedConnection);
    task.get_future().get();
}

void Clerk::act(std::function<void()> action) const {
    const auto idle = std::make_shared<std::promise<void>>();
    auto start = [idle, action = std::move(action)] {
        // A few turns of an event loop, the action's own or the one it returns to, let activation
        // and deferred work come to rest.
        auto* dispatcher = QAbstractEventDispatcher::instance();
        auto* watcher = new QObject(dispatcher);
        QObject::connect(dispatcher, &QAbstractEventDispatcher::aboutToBlock, watcher,
                         [=, turns = 0]() mutable {
                             if (++turns < 5) return dispatcher->wakeUp();
                             dispatcher->disconnect(watcher);
                             idle->set_value();
                         });
        guarded(action);
    };
    QMetaObject::invokeMethod(qApp, start, Qt::QueuedConnection);
    idle->get_future().wait();
}

void Clerk::waitUntil(const std::function<bool()>& condition) const {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain, with \"" + screen() + "\" in front");
        }
        std::this_thread::sleep_for(5ms);
    }
    act([] {});
}

QWidget& Clerk::front() {
    if (QWidget* window = Application::frontWindow()) return *window;
    throw std::runtime_error("no window is open");
}

QWidget& Clerk::find(const std::string& name) {
    for (QWidget* control : front().findChildren<QWidget*>(toQt(name))) {
        if (control->window() == &front()) return *control;
    }
    throw std::runtime_error("no " + name + " in \"" + describe(front()) + '"');
}

QWidget* Clerk::usable(const std::string& control) const {
    if (!isEnabled(control) || !isVisible(control)) {
        throw std::runtime_error(control + " is disabled or hidden");
    }
    return look([&] { return &find(control); });
}

void Clerk::click(const std::string& control) const {
    act([widget = usable(control)] { sendClick(widget, {7, widget->height() / 2}); });
}

void Clerk::type(const std::string& text) const {
    for (const QChar c : toQt(text)) {
        const auto key = c == '\n'   ? Qt::Key_Return
                         : c == '\t' ? Qt::Key_Tab
                                     : static_cast<Qt::Key>(c.toUpper().unicode());
        act([=] { sendKey(key, {}, c == '\n' ? QChar('\r') : c); });
    }
}

void Clerk::press(const std::string& keys) const {
    const QKeyCombination pressed = QKeySequence(toQt(keys))[0];
    const Qt::Key key = keys == "Shift+Tab" ? Qt::Key_Backtab : pressed.key();
    act([=] { sendKey(key, pressed.keyboardModifiers(), textOf(pressed)); });
}

void Clerk::fill(const std::string& box, const std::string& text) const {
    click(box);
    if (focus() != box) throw std::runtime_error("the focus stayed in " + focus());
    press("Ctrl+A");
    press("Del");
    press("Home");
    type(text);
}

void Clerk::choose(const std::string& control, int number) const {
    QWidget* widget = usable(control);
    if (dynamic_cast<OptionGroup*>(widget) != nullptr) {
        return click(control + ".Option" + std::to_string(number));
    }
    if (dynamic_cast<ListBox*>(widget) != nullptr) return clickCell(control, number - 1, 0);

    click(control);
    look([&] {
        QAbstractItemView* open = as<DropList>(*widget).view();
        if (!open->isVisible()) throw std::runtime_error(control + " did not open");
        open->setCurrentIndex(open->model()->index(number - 1, 0));
    });
    act([=] { QTest::keyPress(as<DropList>(*widget).view(), Qt::Key_Return); });
}

void Clerk::clickCell(const std::string& grid, int row, int column) const {
    auto* view = &as<QAbstractItemView>(*usable(grid));
    const QPoint where = look([&] { return centreOfCell(*view, row, column); });
    act([=] { sendClick(view->viewport(), where); });
}

void Clerk::doubleClickCell(const std::string& grid, int row, int column) const {
    clickCell(grid, row, column);
    auto* view = &as<QAbstractItemView>(*usable(grid));
    act([=] {
        QTest::mouseDClick(view->viewport(), Qt::LeftButton, {}, centreOfCell(*view, row, column));
    });
}

void Clerk::closeWindow() const {
    act([] { front().windowHandle()->close(); });
}

Message Clerk::answer(Answer answer) const {
    // In the order of `Answer` and of `Icon`.
    const QList buttons = {QMessageBox::Ok,    QMessageBox::Yes,   QMessageBox::No,
                           QMessageBox::Abort, QMessageBox::Retry, QMessageBox::Ignore};
    const QList icons = {QMessageBox::NoIcon, QMessageBox::Information, QMessageBox::Warning,
                         QMessageBox::Critical, QMessageBox::Question};
    QAbstractButton* button = nullptr;
    Message message = look([&] {
        const auto& box = as<QMessageBox>(front());
        button = box.button(buttons[static_cast<int>(answer)]);
        return Message{box.text().toStdString(), box.windowTitle().toStdString(),
                       static_cast<Icon>(icons.indexOf(box.icon()))};
    });
    if (button == nullptr) throw std::runtime_error("no such answer to \"" + message.text + '"');
    act([=] { button->click(); });
    return message;
}

void Clerk::pick(const std::optional<Folder>& folder) const {
    QDialog* picker = look([&] {
        auto& dialog = as<QFileDialog>(front());
        if (folder) dialog.setDirectory(toQt(folder->toString()));
        return &dialog;
    });
    act([=] { folder ? picker->accept() : picker->reject(); });
}

std::string Clerk::screen() const {
    return look([] { return describe(front()); });
}

std::string Clerk::caption() const {
    return look([] { return front().windowTitle().toStdString(); });
}

std::string Clerk::notice() const {
    return look([]() -> std::string {
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window->objectName() == "wait_window") return window->windowTitle().toStdString();
        }
        return {};
    });
}

std::string Clerk::focus() const {
    return look([] {
        const auto* control = dynamic_cast<QWidget*>(Control::around(front().focusWidget()));
        return control != nullptr ? control->objectName().toStdString() : "";
    });
}

std::string Clerk::text(const std::string& control) const {
    return look([&] {
        QWidget& widget = find(control);
        if (auto* list = dynamic_cast<DropList*>(&widget)) return list->entry();
        if (auto* list = dynamic_cast<ListBox*>(&widget)) return list->entry();
        if (auto* group = dynamic_cast<OptionGroup*>(&widget)) {
            return group->value() == 0 ? "" : group->option(group->value()).text().toStdString();
        }
        return widget.property("text").toString().toStdString();
    });
}

bool Clerk::isTicked(const std::string& box) const {
    return look([&] { return as<QAbstractButton>(find(box)).isChecked(); });
}

bool Clerk::isEnabled(const std::string& control) const {
    return look([&] { return find(control).isEnabled(); });
}

bool Clerk::isVisible(const std::string& control) const {
    return look([&] { return find(control).isVisible(); });
}

std::vector<std::string> Clerk::column(const std::string& control, int column) const {
    return look([&] {
        auto* list = dynamic_cast<DropList*>(&find(control));
        const QAbstractItemModel* model =
            list != nullptr ? list->model() : as<QAbstractItemView>(find(control)).model();
        std::vector<std::string> cells(model->rowCount());
        for (int row = 0; row < model->rowCount(); ++row) {
            cells[row] = model->index(row, column).data().toString().toStdString();
        }
        return cells;
    });
}

void Clerk::closeEverything() const {
    const auto anyOpen = [] { return Application::frontWindow() != Application::mainWindow(); };
    for (int windows = 0; windows < 20 && look(anyOpen); ++windows) {
        act([] {
            if (auto* dialog = qobject_cast<QDialog*>(&front())) return dialog->reject();
            as<Screen>(front()).finish();
        });
    }
    look(clearWaitWindow);
}

}  // namespace xud
