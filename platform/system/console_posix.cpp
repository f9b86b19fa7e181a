#include <termios.h>
#include <unistd.h>

#include <cstdlib>
#include <iostream>

#include "platform/system/console.h"

namespace xud {

std::optional<std::string> environmentValue(const std::string& name) {
    const char* value = std::getenv(name.c_str());
    if (value == nullptr) return std::nullopt;
    return value;
}

bool hasTerminal() {
    return ::isatty(STDIN_FILENO) == 1;
}

std::optional<std::string> askUnseen(const std::string& prompt) {
    termios usual{};
    if (::tcgetattr(STDIN_FILENO, &usual) < 0) return std::nullopt;
    termios silent = usual;
    silent.c_lflag &= ~tcflag_t{ECHO};
    // Flushing drops what was typed ahead, which has been seen.
    if (::tcsetattr(STDIN_FILENO, TCSAFLUSH, &silent) < 0) return std::nullopt;

    std::cerr << prompt;
    std::string line;
    std::getline(std::cin, line);
    ::tcsetattr(STDIN_FILENO, TCSANOW, &usual);
    std::cerr << '\n';
    if (!std::cin) return std::nullopt;
    return line;
}

std::vector<std::string> programArguments(int argc, char** argv) {
    return {argv, argv + argc};
}

void writeOut(std::string_view text) {
    std::cout << text << std::flush;
}

// A terminal outlives the program that it started.
void keepConsoleUntilRead() {}

}  // namespace xud
