#include "tests/support/desktop/desktop.h"

#include <cstdio>
#include <cstdlib>
#include <sstream>
#include <stdexcept>
#include <thread>

#include "platform/values/text.h"
#include "tests/support/outside_reader.h"

namespace xud {
namespace {

/// The first line of a program's output, without its end.
std::string firstLine(const std::string& output) {
    return output.substr(0, output.find('\n'));
}

Path programNamed(const std::string& name) {
    const std::optional<Path> found = findProgram(name);
    if (!found) throw std::runtime_error(name + " is not installed");
    return *found;
}

/// xdotool types a letter that no key carries by lending it a key for that moment, and Wine at
/// times reads the press before it has heard of the loan, and drops the letter. So each letter
/// beyond ASCII of Spanish gets a key of its own that carries nothing else, for the life of the
/// display.
void giveKeysToSpanishLetters() {
    const std::vector<std::string> letters = {
        "ntilde Ntilde", "aacute Aacute", "eacute Eacute",         "iacute Iacute",
        "oacute Oacute", "uacute Uacute", "udiaeresis Udiaeresis",
    };
    std::vector<std::string> command = {"xmodmap"};
    std::istringstream keys(outcomeOf({"xmodmap", "-pke"}).output);
    std::size_t given = 0;
    for (std::string line; given < letters.size() && std::getline(keys, line);) {
        const std::string key = trimmed(line);
        if (key.starts_with("keycode ") && key.ends_with('=')) {
            command.insert(command.end(), {"-e", key + ' ' + letters[given++]});
        }
    }
    if (given < letters.size() || outcomeOf(command).status != 0) {
        throw std::runtime_error("the display has no keys to give to the letters of Spanish");
    }
}

}  // namespace

Desktop::Desktop() {
    // A display that no other server holds, nor has left behind; the server writes its number
    // once it takes clients.
    for (int number = 100;; ++number) {
        const std::string name = std::to_string(number);
        if (Folder("/tmp").hasFile(".X" + name + "-lock") ||
            Folder("/tmp/.X11-unix").hasFile('X' + name)) {
            continue;
        }
        server_.emplace(Command{
            programNamed("sh"),
            {"-c",
             R"(exec "$1" ":$2" -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$0/display")",
             folder_.toString(), toText(programNamed("Xvfb")), name}});
        waitUntil("the display", [&] {
            return !server_->isRunning() ||
                   (folder_.hasFile("display") && folder_.read("display").ends_with('\n'));
        });
        if (server_->isRunning()) break;
        if (number > 200) throw std::runtime_error("no display could be started");
    }
    variables_.emplace_back("DISPLAY", ':' + firstLine(folder_.read("display")));
    variables_.emplace_back("QT_QPA_PLATFORM", std::nullopt);
    variables_.emplace_back("WAYLAND_DISPLAY", std::nullopt);

    windowManager_.emplace(Command{programNamed("openbox"), {"--sm-disable"}});
    waitUntil("the window manager", [] {
        return outcomeOf({"xdotool", "get_desktop"}).status == 0;
    });
    giveKeysToSpanishLetters();
}

Desktop::~Desktop() {
    windowManager_.reset();
    // Asked to end, the server takes its socket away; killed, it would leave it.
    if (server_) server_->askToEnd();
    server_.reset();
}

void Desktop::waitUntil(const std::string& what, const std::function<bool()>& condition,
                        std::chrono::milliseconds limit) const {
    const auto deadline = std::chrono::steady_clock::now() + limit;
    while (!condition()) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error("waited in vain for " + what +
                                     (windowManager_ ? "; shown: " + shown() : ""));
        }
        std::this_thread::sleep_for(20ms);
    }
}

std::vector<Window> Desktop::windows(const std::string& title) const {
    const Outcome listed =
        outcomeOf({"sh", "-c",
                   R"sh(for w in $(command -p xdotool search --onlyvisible --name "$0"); do
                printf '%s\t%s\n' "$w" "$(command -p xdotool getwindowname "$w")"
            done)sh",
                   title});
    std::vector<Window> found;
    for (const std::string& line : linesOf(listed.output)) {
        const std::size_t tab = line.find('\t');
        if (tab != std::string::npos && tab + 1 < line.size()) {
            found.push_back({line.substr(0, tab), line.substr(tab + 1)});
        }
    }
    return found;
}

std::string Desktop::front() const {
    const Outcome active = outcomeOf({"xdotool", "getactivewindow", "getwindowname"});
    return active.status == 0 && !active.output.empty() ? firstLine(active.output) : "";
}

Window Desktop::waitForFront(const std::string& title, std::chrono::milliseconds limit) const {
    Window window;
    waitUntil(
        '"' + title + "\" in front",
        [&] {
            const Outcome active = outcomeOf({"xdotool", "getactivewindow"});
            const std::string id = active.status == 0 ? firstLine(active.output) : "";
            for (const Window& candidate : windows(title)) {
                if (candidate.id == id) window = candidate;
            }
            return !window.id.empty();
        },
        limit);
    return window;
}

void Desktop::waitGone(const std::string& title, std::chrono::milliseconds limit) const {
    waitUntil(
        '"' + title + "\" gone", [&] { return windows(title).empty(); }, limit);
}

std::string Desktop::shown() const {
    std::string titles;
    for (const Window& window : windows())
        titles += (titles.empty() ? "\"" : ", \"") + window.name + '"';
    return "front \"" + front() + "\" among " + titles;
}

void Desktop::type(const std::string& text) const {
    // Clearing the modifiers puts Caps Lock off while the keys go, and on again after. A line end
    // is the Return key; a capital beyond ASCII needs Shift with the key that xdotool lends it.
    std::string run;
    const auto flush = [&] {
        if (!run.empty()) xdotool({"type", "--clearmodifiers", "--delay", "15", run});
        run.clear();
    };
    for (std::size_t k = 0; k < text.size(); ++k) {
        const auto byte = static_cast<unsigned char>(text[k]);
        if (byte == '\n') {
            flush();
            press({"Return"});
        } else if (byte >= 0xC2 && byte <= 0xC3 && k + 1 < text.size()) {
            flush();
            const unsigned letter =
                ((byte & 0x1Fu) << 6) | (static_cast<unsigned char>(text[++k]) & 0x3Fu);
            char key[16];
            std::snprintf(key, sizeof key, "%sU%04X",
                          letter >= 0xC0 && letter <= 0xDE && letter != 0xD7 ? "shift+" : "",
                          letter);
            press({key});
        } else {
            run += text[k];
        }
    }
    flush();
}

void Desktop::press(const std::vector<std::string>& keys) const {
    std::vector<std::string> arguments{"key", "--clearmodifiers", "--delay", "15"};
    arguments.insert(arguments.end(), keys.begin(), keys.end());
    xdotool(arguments);
}

void Desktop::click(const Window& window, int x, int y, int clicks) const {
    xdotool({"mousemove", "--window", window.id, std::to_string(x), std::to_string(y), "click",
             "--repeat", std::to_string(clicks), "1"});
}

void Desktop::shoot(const Path& file) const {
    outcomeOf({"import", "-window", "root", toText(file)});
}

std::string Desktop::xdotool(const std::vector<std::string>& arguments) const {
    std::vector<std::string> command{"xdotool"};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return outputOf(command);
}

}  // namespace xud
