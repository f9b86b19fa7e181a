#include <windows.h>

#include <chrono>
#include <optional>
#include <stdexcept>
#include <thread>

#include "tests/support/outside_reader.h"
#include "tests/support/temp_folder.h"
#include "tests/support/wine.h"

// The readers are the host's own programs, which Wine starts for a Windows program when asked to
// run one of them. It gives no handle to wait on, though, so the shell that runs a reader leaves
// the reader's status in a file, which is written last.

namespace xud {
namespace {

using namespace std::chrono_literals;

std::optional<Path> shell() {
    return pathOfHost("/bin/sh");
}

/// A word of the command for the host's shell: a path of ours, as "C:\...", becomes the host's.
std::string shellWord(const std::string& word) {
    const bool isPath = word.size() > 2 && word[1] == ':' && word[2] == '\\';
    const std::string text = isPath ? hostPathOf(toPath(word)).value_or(word) : word;
    std::string quoted = "'";
    for (const char c : text) quoted += c == '\'' ? std::string(R"('\'')") : std::string(1, c);
    return quoted + "'";
}

}  // namespace

bool hasOutsideReaders() {
    return shell().has_value();
}

Outcome outcomeOf(const std::vector<std::string>& command) {
    const TempFolder folder;
    const std::string here = shellWord(toText(folder.path()));
    // The words travel in the script, so that no code page of the command line can change them.
    std::string script = "cd " + here + " || exit\ncommand -p";
    for (const std::string& word : command) script += ' ' + shellWord(word);
    script += " </dev/null >out 2>err\necho $? >status.part && mv status.part status\n";
    folder.write("run", script);

    const std::optional<Path> program = shell();
    if (!program) throw std::runtime_error("The outside readers run under Wine alone.");
    std::wstring line = L"sh \"" + toPath(hostPathOf(folder.pathOf("run")).value()).native() + L'"';
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION started{};
    if (!CreateProcessW(program->c_str(), line.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                        &startup, &started)) {
        throw std::runtime_error("The host's shell did not start.");
    }
    for (const HANDLE handle : {started.hThread, started.hProcess}) {
        if (handle != nullptr) CloseHandle(handle);
    }

    const auto deadline = std::chrono::steady_clock::now() + 2min;
    while (!folder.hasFile("status")) {
        if (std::chrono::steady_clock::now() > deadline) {
            throw std::runtime_error(command.front() + " did not end.");
        }
        std::this_thread::sleep_for(5ms);
    }
    return {std::stoi(folder.read("status")), folder.read("out"), folder.read("err")};
}

}  // namespace xud
