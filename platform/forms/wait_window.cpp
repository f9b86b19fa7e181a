/*
 * Keeps at most one notice window up and offers ways of waiting under it. Each text goes through
 * `put`, which reuses the window if there is one; the calls that wait then run `wait`, a nested
 * event loop under an `InputBlock`, which a timer or an input event ends. The `dismissible` flag
 * tells a passing notice from a window that belongs to running work.
 */
#include "platform/forms/wait_window.h"

#include <QEventLoop>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScreen>
#include <QTimer>
#include <QWindow>

#include "platform/forms/application.h"
#include "platform/forms/qt_text.h"

namespace xud {
namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

class WaitWindow : public QLabel {
public:
    WaitWindow(const std::string& text, WaitPlace place) : QLabel(nullptr, Qt::ToolTip) {
        setObjectName("wait_window");
        setTextFormat(Qt::PlainText);
        setStyleSheet(
            "background: #FFFBDE; color: #18202C; border: 2px solid #346AC2; padding: 10px 16px;"
            "font-weight: bold");
        say(text, place);
    }

    // `corner` reads both `place` and the size that `adjustSize` takes from the new text, so the
    // move has to come after them.
    void say(const std::string& text, WaitPlace where) {
        place = where;
        // Pairs go first; the other way round, each "\r\n" would become two line breaks.
        setText(toQt(text).replace("\r\n", "\n").replace('\r', '\n'));
        setWindowTitle(QLabel::text());
        adjustSize();
        move(corner());
        show();
    }

    WaitPlace place;
    bool dismissible = false;

private:
    QPoint corner() const {
        const QWidget* main = Application::mainWindow();
        const QRect desk = main != nullptr ? main->geometry() : screen()->availableGeometry();
        switch (place.kind) {
            case WaitPlace::Kind::centre:
                return desk.center() - rect().center();
            case WaitPlace::Kind::cell:
                return desk.topLeft() + QPoint(place.column * fontMetrics().averageCharWidth(),
                                               place.row * fontMetrics().height());
            default:
                // With a main window at 0, 0 and 1000 wide, a notice 200 wide starts at 999 - 200
                // - 16 = 783.
                return desk.topRight() + QPoint(-width() - 16, 36);
        }
    }
};

QPointer<WaitWindow>& waitWindow() {
    static QPointer<WaitWindow> window;
    return window;
}

void put(const std::string& text, WaitPlace place, bool dismissible) {
    if (waitWindow()) {
        waitWindow()->say(text, place);
    } else {
        waitWindow() = new WaitWindow(text, place);
    }
    // Set on every call, since a reused window still carries the flag of the text before.
    waitWindow()->dismissible = dismissible;
}

/// Lets the windows paint while the caller is not going back to the event loop.
void paintNow() {
    const InputBlock block;
    const auto deadline = Clock::now() + 100ms;
    do {
        QApplication::processEvents();
    } while (waitWindow() && !waitWindow()->windowHandle()->isExposed() && Clock::now() < deadline);
}

enum class Until { time, keyOrTime };

// Returns an empty string for a click, a time-out or a key without text, such as an arrow.
// `Until::time` ends by the timer alone, so it needs a `timeOut`.
std::string wait(Until until, std::optional<std::chrono::milliseconds> timeOut) {
    QEventLoop loop;
    std::string key;
    const InputBlock block([&](const QEvent& event) {
        const bool isKey = event.type() == QEvent::KeyPress;
        if (until == Until::time || (!isKey && event.type() != QEvent::MouseButtonPress)) return;
        if (isKey) key = static_cast<const QKeyEvent&>(event).text().toStdString();
        loop.quit();
    });
    // With the loop as its context, a timer still pending when a key ends the wait dies with the
    // loop.
    if (timeOut) QTimer::singleShot(*timeOut, &loop, &QEventLoop::quit);
    loop.exec();
    return key;
}

}  // namespace

void notice(const std::string& text, WaitPlace place) {
    put(text, place, true);
}

void showWaitWindow(const std::string& text, WaitPlace place) {
    put(text, place, false);
    paintNow();
}

void clearWaitWindow() {
    delete waitWindow();
}

void dismissNotice() {
    if (waitWindow() && waitWindow()->dismissible) clearWaitWindow();
}

std::string noticeUntilKey(const std::string& text, WaitPlace place,
                           std::optional<std::chrono::milliseconds> timeOut) {
    put(text, place, false);
    std::string key = wait(Until::keyOrTime, timeOut);
    clearWaitWindow();
    return key;
}

void noticeFor(const std::string& text, std::chrono::milliseconds duration) {
    // Only a window that is not dismissible is put back. Its text and place are copied now, as
    // `put` overwrites both.
    const bool wasBusy = waitWindow() && !waitWindow()->dismissible;
    const std::string earlierText = wasBusy ? waitWindow()->text().toStdString() : "";
    const WaitPlace place = wasBusy ? waitWindow()->place : WaitPlace{};

    put(text, place, false);
    wait(Until::time, duration);
    if (wasBusy) {
        put(earlierText, place, false);
    } else {
        clearWaitWindow();
    }
}

void pauseUnlessKey(std::chrono::milliseconds duration) {
    wait(Until::keyOrTime, duration);
}

Busy::Busy(const std::string& text, WaitPlace place) : place_(place) {
    showWaitWindow(text, place_);
    lastShown_ = Clock::now();
}

Busy::~Busy() {
    clearWaitWindow();
}

void Busy::show(const std::string& text) {
    // A text that comes too soon is dropped, not queued for later.
    if (Clock::now() - lastShown_ < 200ms) return;
    showWaitWindow(text, place_);
    lastShown_ = Clock::now();
}

}  // namespace xud
