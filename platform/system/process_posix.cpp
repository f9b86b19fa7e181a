#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>

#include "platform/system/process.h"
#include "platform/values/text.h"

namespace xud {

Process::Process(const Command& command) {
    std::vector<std::string> words = command.arguments;
    words.insert(words.begin(), command.program.string());
    std::vector<char*> argv;
    argv.reserve(words.size() + 1);
    for (std::string& word : words) argv.push_back(word.data());
    argv.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    if (!command.workingFolder.empty()) {
        posix_spawn_file_actions_addchdir_np(&actions, command.workingFolder.c_str());
    }
    pid_t child = 0;
    const int cause = posix_spawn(&child, argv.front(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (cause != 0) throw fileError("ejecutar", command.program, {cause, std::generic_category()});
    handle_ = child;
}

Process::~Process() {
    status();
}

std::optional<int> Process::status() {
    return reap(false);
}

int Process::wait() {
    while (!reap(true)) {
    }
    return *status_;
}

void Process::kill() {
    if (!status()) ::kill(static_cast<pid_t>(handle_), SIGKILL);
}

void Process::askToEnd() {
    if (!status()) ::kill(static_cast<pid_t>(handle_), SIGTERM);
}

std::optional<int> Process::reap(bool waiting) {
    if (status_) return status_;
    int state = 0;
    const pid_t ended = ::waitpid(static_cast<pid_t>(handle_), &state, waiting ? 0 : WNOHANG);
    if (ended > 0) status_ = WIFEXITED(state) ? WEXITSTATUS(state) : 128 + WTERMSIG(state);
    if (ended < 0 && errno != EINTR) status_ = 255;
    return status_;
}

std::optional<Path> findProgram(const std::string& name) {
    const char* searchPath = std::getenv("PATH");
    for (const std::string& folder : split(searchPath != nullptr ? searchPath : "", ':')) {
        const Path candidate = Path(folder) / name;
        std::error_code ignored;
        if (!folder.empty() && std::filesystem::is_regular_file(candidate, ignored) &&
            ::access(candidate.c_str(), X_OK) == 0) {
            return std::filesystem::absolute(candidate);
        }
    }
    return std::nullopt;
}

// Programs are installed where the search path finds them.
std::optional<Path> findInstalledProgram(const std::string& name, const std::string&) {
    return findProgram(name);
}

Path ownProgram() {
    return std::filesystem::read_symlink("/proc/self/exe");
}

}  // namespace xud
