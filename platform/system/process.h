#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/system/file_system.h"

namespace xud {

/// A program to start. The arguments reach it as they stand, through no shell.
struct Command {
    Path program;
    std::vector<std::string> arguments;
    Path workingFolder;  ///< Empty for that of this process.
};

/// A started program. Destroying the object leaves the program running.
class Process {
public:
    /// Throws `Error` when the program cannot be started.
    explicit Process(const Command& command);
    Process(const Process&) = delete;
    Process& operator=(const Process&) = delete;
    ~Process();

    /// The exit status once the program has ended, without waiting. A program that was killed has
    /// a status above 128.
    std::optional<int> status();
    int wait();
    void kill();
    /// Asks the program to end, so that it may tidy up first. Where the system has no such request
    /// for a program without a window, as Windows, it is killed.
    void askToEnd();

private:
    std::optional<int> reap(bool waiting);

    std::intptr_t handle_ = 0;
    std::optional<int> status_;
};

/// The program of that file name on the search path.
std::optional<Path> findProgram(const std::string& name);

/// The program of that file name on the search path or, where it is not, where its own installer
/// puts it: on Windows, the program registered under that name or the program in `folder` of the
/// system's folders of programs.
std::optional<Path> findInstalledProgram(const std::string& name, const std::string& folder);

/// The file of the running program.
Path ownProgram();

}  // namespace xud
