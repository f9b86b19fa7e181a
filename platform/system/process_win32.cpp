#include <windows.h>

#include <array>
#include <utility>

#include "platform/system/console.h"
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

bool isFile(const Path& path) {
    std::error_code unreadable;
    return std::filesystem::is_regular_file(path, unreadable);
}

/// The program that an installer registered under that name, for the desktop to start it by name:
/// for this user, or for the whole machine, where a 32-bit installer writes into a view of its own.
std::optional<Path> registeredProgram(const std::string& name) {
    const std::wstring key =
        L"Software\\Microsoft\\Windows\\CurrentVersion\\App Paths\\" + toPath(name).native();
    const std::array<std::pair<HKEY, REGSAM>, 3> registers{{
        {HKEY_CURRENT_USER, 0},
        {HKEY_LOCAL_MACHINE, KEY_WOW64_64KEY},
        {HKEY_LOCAL_MACHINE, KEY_WOW64_32KEY},
    }};
    for (const auto& [root, view] : registers) {
        HKEY entry = nullptr;
        if (RegOpenKeyExW(root, key.c_str(), 0, KEY_QUERY_VALUE | view, &entry) != ERROR_SUCCESS) {
            continue;
        }
        PathBuffer value{};
        DWORD size = sizeof value;
        // A value of the kind that names variables comes with their values in their place.
        const LSTATUS read =
            RegGetValueW(entry, nullptr, nullptr, RRF_RT_REG_SZ, nullptr, value.data(), &size);
        RegCloseKey(entry);
        std::wstring path = read == ERROR_SUCCESS ? value.data() : L"";
        std::erase(path, L'"');  // some installers quote it
        if (!path.empty() && isFile(path)) return Path(path);
    }
    return std::nullopt;
}

}  // namespace

Process::Process(const Command& command) {
    // Windows refuses too long a path here with codes that say nothing of its length.
    requireShortEnough(command.program);
    if (!command.workingFolder.empty()) {
        requireShortEnough(command.workingFolder, PathUse::workingFolder);
    }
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

std::optional<Path> findInstalledProgram(const std::string& name, const std::string& folder) {
    if (std::optional<Path> found = findProgram(name)) return found;
    if (std::optional<Path> found = registeredProgram(name)) return found;
    // Programs of 64 bits and of 32 bits have a folder each.
    for (const char* programs : {"ProgramFiles", "ProgramFiles(x86)"}) {
        const std::optional<std::string> place = environmentValue(programs);
        if (!place || place->empty()) continue;
        const Path candidate = toPath(*place) / toPath(folder) / toPath(name);
        if (isFile(candidate)) return candidate;
    }
    return std::nullopt;
}

Path ownProgram() {
    PathBuffer name{};
    GetModuleFileNameW(nullptr, name.data(), name.size());
    return name.data();
}

}  // namespace xud
