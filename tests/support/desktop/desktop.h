#pragma once

#include <chrono>
#include <functional>
#include <list>
#include <optional>
#include <string>
#include <vector>

#include "platform/system/process.h"
#include "tests/support/environment.h"
#include "tests/support/temp_folder.h"

namespace xud {

using namespace std::chrono_literals;

/// A window that is shown: its id for the X server and its title.
struct Window {
    std::string id;
    std::string name;
};

/// A display of its own, with a window manager, for the programs that this process starts. Keys
/// and clicks go through the X server as a person's would, to the window that has the focus.
/// Titles are matched by extended regular expressions, in any letter case.
class Desktop {
public:
    Desktop();
    Desktop(const Desktop&) = delete;
    Desktop& operator=(const Desktop&) = delete;
    ~Desktop();

    /// Asks again and again until the condition holds, and throws, naming what was awaited and
    /// what the display shows, once the time is up.
    void waitUntil(const std::string& what, const std::function<bool()>& condition,
                   std::chrono::milliseconds limit = 20s) const;

    std::vector<Window> windows(const std::string& title = ".") const;
    /// The title of the window that has the focus; empty when none has.
    std::string front() const;
    /// Waits until a window of that title is shown and has the focus.
    Window waitForFront(const std::string& title, std::chrono::milliseconds limit = 20s) const;
    void waitGone(const std::string& title, std::chrono::milliseconds limit = 20s) const;
    /// The titles of the windows shown, for a message.
    std::string shown() const;

    /// Types the text as it stands, whatever the state of Caps Lock, with Return for a line end.
    /// Beyond ASCII it knows the letters of Latin-1.
    void type(const std::string& text) const;
    /// Presses keys in turn, each given as xdotool names it: "alt+s", "Tab", "Return".
    void press(const std::vector<std::string>& keys) const;
    /// Clicks at a point of the window, counted from its top left corner within the frame.
    void click(const Window& window, int x, int y, int clicks = 1) const;
    /// A picture of the whole display, to look at when a step goes wrong.
    void shoot(const Path& file) const;

private:
    std::string xdotool(const std::vector<std::string>& arguments) const;

    /// A program that ends with the object, even when the desktop fails to start.
    class Running {
    public:
        explicit Running(const Command& command) : process_(command) {}
        ~Running() {
            process_.kill();
            process_.wait();
        }
        bool isRunning() { return !process_.status(); }
        /// Waits until it has.
        void askToEnd() {
            process_.askToEnd();
            process_.wait();
        }
        void wait() { process_.wait(); }

    private:
        Process process_;
    };

    TempFolder folder_;
    std::optional<Running> server_;
    std::optional<Running> windowManager_;
    std::list<ScopedVariable> variables_;
};

}  // namespace xud
