#include <windows.h>

#include <array>
#include <iostream>

#include "platform/system/console.h"

namespace xud {
namespace {

std::string narrow(std::wstring_view text) {
    std::string bytes(3 * text.size(), '\0');
    bytes.resize(WideCharToMultiByte(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                     bytes.data(), static_cast<int>(bytes.size()), nullptr,
                                     nullptr));
    return bytes;
}

}  // namespace

std::optional<std::string> environmentValue(const std::string& name) {
    const wchar_t* value = _wgetenv(std::wstring(name.begin(), name.end()).c_str());
    if (value == nullptr) return std::nullopt;
    return narrow(value);
}

bool hasTerminal() {
    DWORD mode = 0;
    return GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0;
}

std::optional<std::string> askUnseen(const std::string& prompt) {
    const HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    DWORD usual = 0;
    if (!GetConsoleMode(input, &usual) || !SetConsoleMode(input, usual & ~ENABLE_ECHO_INPUT)) {
        return std::nullopt;
    }
    // Flushing drops what was typed ahead, which has been seen.
    FlushConsoleInputBuffer(input);

    std::cerr << prompt;
    std::array<wchar_t, 1024> typed{};
    DWORD count = 0;
    const bool read = ReadConsoleW(input, typed.data(), typed.size(), &count, nullptr);
    SetConsoleMode(input, usual);
    std::cerr << '\n';
    if (!read || count == 0) return std::nullopt;
    const std::wstring_view line(typed.data(), count);
    return narrow(line.substr(0, line.find_first_of(L"\r\n")));
}

std::vector<std::string> programArguments(int /*argc*/, char** /*argv*/) {
    return commandLineWords(narrow(GetCommandLineW()));
}

void writeOut(std::string_view text) {
    const HANDLE output = GetStdHandle(STD_OUTPUT_HANDLE);
    DWORD mode = 0;
    if (!GetConsoleMode(output, &mode)) {
        std::cout << text << std::flush;
        return;
    }
    // A console shows bytes in its code page, which is seldom UTF-8.
    std::cout.flush();
    std::wstring wide(text.size(), L'\0');
    wide.resize(MultiByteToWideChar(CP_UTF8, 0, text.data(), static_cast<int>(text.size()),
                                    wide.data(), static_cast<int>(wide.size())));
    DWORD written = 0;
    WriteConsoleW(output, wide.data(), static_cast<DWORD>(wide.size()), &written, nullptr);
}

void keepConsoleUntilRead() {
    std::array<DWORD, 2> attached{};
    DWORD mode = 0;
    if (GetConsoleProcessList(attached.data(), attached.size()) != 1 ||
        !GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode)) {
        return;
    }
    writeOut("\nPulse Enter para cerrar esta ventana.");
    std::string line;
    std::getline(std::cin, line);
}

}  // namespace xud
