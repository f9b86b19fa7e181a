// A Windows program that stands in for another one in the tests, copied under that one's name. It
// notes its working folder and its arguments, a line each, in the file "call" beside it, and then
// does what the file "acts" beside it says, a line each:
//
//   make ENDING    makes an empty file, named by the archive that it was given and the ending
//   await NAME     waits, 20 seconds at most, until the file NAME is in its working folder
//   open           notes the file that it is asked to open as a new workbook in "opened"
//   kill           ends as a program that was killed
//   exit STATUS    ends with that status
//
// With no acts beside it, it only runs for as many seconds as its first argument says, as sleep
// does.

#include <windows.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;
using namespace std::chrono_literals;

std::vector<std::wstring> arguments() {
    int count = 0;
    wchar_t** words = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::wstring> all(words + 1, words + count);
    LocalFree(static_cast<void*>(words));
    return all;
}

std::string utf8(const fs::path& text) {
    const std::u8string bytes = text.u8string();
    return {bytes.begin(), bytes.end()};
}

fs::path fromUtf8(const std::string& text) {
    return std::u8string(text.begin(), text.end());
}

/// The archive of a command line such as "A -V C:\copias\PL_01 *.DBF": the first word after the
/// command and its switches.
fs::path archiveOf(const std::vector<std::wstring>& words) {
    for (std::size_t i = 1; i < words.size(); ++i) {
        if (!words[i].starts_with(L"-")) return words[i];
    }
    return {};
}

void append(const fs::path& file, const std::string& line) {
    std::ofstream(file, std::ios::binary | std::ios::app) << line << '\n';
}

}  // namespace

int main() {
    const std::vector<std::wstring> words = arguments();
    const fs::path here = [] {
        std::wstring name(32768, L'\0');
        name.resize(GetModuleFileNameW(nullptr, name.data(), static_cast<DWORD>(name.size())));
        return fs::path(name).parent_path();
    }();

    std::ifstream acts(here / "acts", std::ios::binary);
    if (!acts) {
        std::this_thread::sleep_for(std::chrono::seconds(words.empty() ? 0 : std::stoi(words[0])));
        return 0;
    }
    fs::remove(here / "call");
    append(here / "call", utf8(fs::current_path()));
    for (const std::wstring& word : words) append(here / "call", utf8(word));
    for (std::string line; std::getline(acts, line);) {
        std::istringstream act(line);
        std::string verb;
        std::string operand;
        act >> verb;
        std::getline(act >> std::ws, operand);
        if (verb == "make") {
            fs::path file = archiveOf(words);
            file += fromUtf8(operand);
            const std::ofstream made(file, std::ios::binary);
        } else if (verb == "await") {
            const auto deadline = std::chrono::steady_clock::now() + 20s;
            while (!fs::exists(fromUtf8(operand)) && std::chrono::steady_clock::now() < deadline) {
                std::this_thread::sleep_for(20ms);
            }
        } else if (verb == "open") {
            if (words.size() == 3 && words[0] == L"--calc" && words[1] == L"-n") {
                append(here / "opened", utf8(words[2]));
            }
        } else if (verb == "kill") {
            TerminateProcess(GetCurrentProcess(), 1);  // as the task manager ends a program
        } else if (verb == "exit") {
            return std::stoi(operand);
        }
    }
    return 0;
}
