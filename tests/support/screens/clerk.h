#pragma once

#include <QKeySequence>
#include <QWidget>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>

#include "platform/forms/messages.h"

namespace xud {

/// Works the real windows with keys and clicks, as a user would.
///
/// Tests run on a thread of their own while the program's thread runs its event loop, so a test
/// reads straight down even through message boxes and modal screens. Each action returns when the
/// program waits for the user again. Controls are found by name in the window in front; one that is
/// missing, hidden or disabled throws. Widgets may be touched only inside `look` and `act`.
class Clerk {
public:
    /// Runs something that does not wait for the user on the program's thread; returns its result.
    template <class Look>
    auto look(Look what) const {
        if constexpr (std::is_void_v<std::invoke_result_t<Look>>) {
            lookNow(what);
        } else {
            std::optional<std::invoke_result_t<Look>> result;
            lookNow([&] { result.emplace(what()); });
            return std::move(*result);
        }
    }
    /// Starts something that may open a modal window. It may outlive the call: capture by value.
    void act(std::function<void()> action) const;
    /// For what a timer or another process brings about. Throws after ten seconds.
    void waitUntil(const std::function<bool()>& condition) const;

    void click(const std::string& control) const;
    /// Into the control that has the focus. "\n" is Enter and "\t" is Tab.
    void type(const std::string& text) const;
    /// "Down", "Alt+A", "Shift+Tab", "Esc".
    void press(const std::string& keys) const;
    /// Clicks a box and replaces its text.
    void fill(const std::string& box, const std::string& text) const;
    /// Picks an entry of a list or an option of a group, from 1.
    void choose(const std::string& control, int number) const;
    /// Rows and columns count from 0.
    void clickCell(const std::string& grid, int row, int column) const;
    void doubleClickCell(const std::string& grid, int row, int column) const;
    /// Asks the window in front to close, as the window manager would.
    void closeWindow() const;

    /// Presses a button of the message box in front, and returns what it said.
    Message answer(Answer answer) const;
    Message dismiss() const { return answer(Answer::ok); }
    /// Answers the folder picker in front; nothing cancels it.
    void pick(const std::optional<Folder>& folder) const;

    /// The name of the screen in front; nothing for none, and the text of a message box.
    std::string screen() const;
    std::string caption() const;
    /// The text of the wait window; nothing when none is up.
    std::string notice() const;
    /// The name of the control that has the focus.
    std::string focus() const;
    /// What a box, label, button or list shows; the caption of a group's chosen option.
    std::string text(const std::string& control) const;
    bool isTicked(const std::string& box) const;
    bool isEnabled(const std::string& control) const;
    bool isVisible(const std::string& control) const;
    /// The cells of a column of a grid, or the entries of a list.
    std::vector<std::string> column(const std::string& control, int column = 0) const;

    /// Closes every dialog and screen, whatever state it is in.
    void closeEverything() const;

    /// Inside `look` or `act`.
    static QWidget& front();
    static QWidget& find(const std::string& name);

private:
    static void lookNow(const std::function<void()>& what);
    QWidget* usable(const std::string& control) const;
};

}  // namespace xud
