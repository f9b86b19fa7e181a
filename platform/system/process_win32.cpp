#include <windows.h>

#include <array>

#include "platform/system/process.h"

namespace xud {
namespace {

using PathBuffer = std::array<wchar_t, 32768>;

/// A word of a command line, written so that the program's run-time reads it back unchanged.
std::wstring asWord(const std::wstring& text) {
    if (!text.empty() && text.find_first_of(L" \t\"") == std::wstring::npos) return text;
    std::wstring word = L"\"";
    std::size_t backslashes = 0;
    for (const wchar_t c : text) {
        if (c == L'"') word.append(backslashes + 1, L'\\');
        backslashes = c == L'\\' ? backslashes + 1 : 0;
        word += c;
    }
    return word.append(backslashes, L'\\') + L'"';
}

HANDLE asHandle(std::intptr_t handle) {
    return reinterpret_cast<HANDLE>(handle);
}

}  // namespace

Process::Process(const Command& command) {
    std::wstring line = asWord(command.program.native());
    for (const std::string& argument : command.arguments) {
        line += L' ' + asWord(toPath(argument).native());
    }
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    const wchar_t* folder = command.workingFolder.empty() ? nullptr : command.workingFolder.c_str();
    if (!CreateProcessW(command.program.c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                        folder, &startup, &started)) {
        throw fileError("ejecutar", command.program,
                        {static_cast<int>(GetLastError()), std::system_category()});
    }
    CloseHandle(started.hThread);
    handle_ = reinterpret_cast<std::intptr_t>(started.hProcess);
}

Process::~Process() {
    CloseHandle(asHandle(handle_));
}

std::optional<int> Process::status() {
    return reap(false);
}

int Process::wait() {
    return reap(true).value_or(255);
}

void Process::kill() {
    TerminateProcess(asHandle(handle_), 137);
}

void Process::askToEnd() {
    kill();
}

std::optional<int> Process::reap(bool waiting) {
    DWORD code = 0;
    if (!status_ &&
        WaitForSingleObject(asHandle(handle_), waiting ? INFINITE : 0) == WAIT_OBJECT_0 &&
        GetExitCodeProcess(asHandle(handle_), &code)) {
        status_ = code > 255 ? 255 : static_cast<int>(code);
    }
    return status_;
}

std::optional<Path> findProgram(const std::string& name) {
    // Left to itself, the search would begin in the working folder, which others can write.
    PathBuffer folders{};
    PathBuffer found{};
    if (GetEnvironmentVariableW(L"PATH", folders.data(), folders.size()) == 0 ||
        SearchPathW(folders.data(), toPath(name).c_str(), L".exe", found.size(), found.data(),
                    nullptr) == 0) {
        return std::nullopt;
    }
    return Path(found.data());
}

Path ownProgram() {
    PathBuffer name{};
    GetModuleFileNameW(nullptr, name.data(), name.size());
    return name.data();
}

}  // namespace xud
