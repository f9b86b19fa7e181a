#pragma once

#include <chrono>
#include <optional>
#include <string>

// The wait window: a short notice over the main window that never takes the focus. There is one;
// a new text replaces the last.

namespace xud {

struct WaitPlace {
    enum class Kind { corner, centre, cell };

    static WaitPlace centre() { return {Kind::centre}; }
    /// In characters of the main window.
    static WaitPlace at(int row, int column) { return {Kind::cell, row, column}; }

    Kind kind = Kind::corner;
    int row = 0;
    int column = 0;
};

/// Returns at once. The notice stays until the next key or click.
void notice(const std::string& text, WaitPlace place = {});
/// Returns at once. The window stays until it is cleared or replaced.
void showWaitWindow(const std::string& text, WaitPlace place = {});
void clearWaitWindow();
/// Takes down a `notice`, but no other wait window.
void dismissNotice();

/// Waits for a key or a click, which is used up, or for the time-out. Returns the key's text.
std::string noticeUntilKey(const std::string& text, WaitPlace place = {},
                           std::optional<std::chrono::milliseconds> timeOut = std::nullopt);
/// Waits that long, throwing away all input, and then puts back the wait window that was up.
void noticeFor(const std::string& text, std::chrono::milliseconds duration);
/// The same with no text, but a key cuts it short.
void pauseUnlessKey(std::chrono::milliseconds duration);

/// The wait window of a long operation, up for as long as the object lives.
class Busy {
public:
    explicit Busy(const std::string& text, WaitPlace place = {});
    Busy(const Busy&) = delete;
    Busy& operator=(const Busy&) = delete;
    ~Busy();

    /// Cheap enough for every row: the window repaints only a few times a second.
    void show(const std::string& text);

private:
    WaitPlace place_;
    std::chrono::steady_clock::time_point lastShown_;
};

}  // namespace xud
