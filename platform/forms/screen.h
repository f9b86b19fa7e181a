#pragma once

#include <QPointer>
#include <QWidget>
#include <functional>
#include <memory>

#include "platform/forms/layout.h"
#include "platform/forms/look.h"
#include "platform/values/message.h"

class QEventLoop;

namespace xud {

/// One refusal of a list of checks.
struct Check {
    bool fails = false;
    Message message;
    QWidget* focus = nullptr;  ///< Gets the focus afterwards, if it can take it.
};

/// A window of the program, centred on the main window. It holds its tables and its controls as
/// members, so that every way out releases them; a constructor that throws opens nothing.
///
/// Enter and the down arrow move to the next control, the up arrow to the one before. Only `finish`
/// closes a screen: neither Esc nor the window manager does, unless it has a close box.
class Screen : public QWidget {
public:
    /// Shows a modeless screen, which is destroyed once it has finished.
    static void open(std::unique_ptr<Screen> screen);
    /// Shows the screen and returns when it has finished.
    void run(Qt::WindowModality modality = Qt::ApplicationModal);
    /// Closes the screen. The calling action goes on, and may still use every member.
    void finish() { end(nullptr); }
    /// Closes the screen, and then shows its last message over the window that comes to the front.
    void finish(const Message& last) { end(&last); }
    /// Asks the question over the screen. On Sí the screen goes with the box, `work` is done, and
    /// the screen finishes; should `work` fail, its failure is shown and the screen comes back.
    /// Returns whether the screen has finished.
    bool finishOnYes(const Message& question, const std::function<void()>& work);

    /// Moves the focus as the user would: false when the control that has it does not let go.
    bool moveFocusTo(QWidget& target);
    /// Moves the focus to a button that its access key presses: false when the press must not act,
    /// as the control that has the focus does not let go, or has answered the press with a message.
    bool movePressTo(QWidget& button);
    /// Whether a mouse press on that widget may go on to it. One press brings at most one message:
    /// a button whose press the control being left has answered with one does not act.
    bool admitsClickOn(QWidget& widget);
    /// Whether a button may act on what the controls hold: false, with the refusal shown and the
    /// focus on the control, while one holds what is no value, whichever way the focus left it.
    bool holdsOnlyValues();

protected:
    Screen(const std::string& name, const std::string& caption, Frame frame = frames::standard);

    void setCaption(const std::string& caption);
    void setBody(const ui::Item& content);
    /// The content of the header or footer band: the buttons, as a rule. Set it after the body.
    void setBand(const ui::Item& content);
    /// For a screen that is to be larger than its content asks; 0 leaves a side to the content.
    void setSize(int width, int height = 0) { wantedSize_ = {width, height}; }

    /// Runs once the screen is in sight: the place for the messages of its opening. If it throws,
    /// the screen closes.
    virtual void opened() {}
    /// Runs when the window manager asks to close, or on Esc where there is a close box.
    virtual void closeRequested();

    /// Shows the message of the first check that fails.
    static bool passes(std::initializer_list<Check> checks);

    void paintEvent(QPaintEvent* event) override;

private:
    void present();
    void end(const Message* last);
    bool mayLeaveFocus();
    void noteFocus(QWidget* widget);

    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

    Frame frame_;
    QPixmap picture_;
    QBoxLayout* body_;
    QWidget* band_;
    QSize wantedSize_{0, 0};
    QPointer<QWidget> focused_;
    QEventLoop* loop_ = nullptr;
    bool finished_ = false;
    bool interrupted_ = false;
};

}  // namespace xud
