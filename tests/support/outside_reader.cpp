#include "tests/support/outside_reader.h"

#include <stdexcept>

#include "platform/system/process.h"
#include "platform/values/text.h"
#include "tests/support/temp_folder.h"

namespace xud {

bool hasOutsideReaders() {
    return findProgram("sh").has_value();
}

namespace {

struct Ending {
    Outcome outcome;
    std::string complaints;
};

Ending endingOf(const std::vector<std::string>& command) {
    const TempFolder folder;
    // "command -p" passes over private installations, which do not see the system's modules.
    Command shell{findProgram("sh").value(),
                  {"-c", R"(command -p "$@" </dev/null >"$0/out" 2>"$0/err")", folder.toString()}};
    shell.arguments.insert(shell.arguments.end(), command.begin(), command.end());
    const int status = Process(shell).wait();
    return {{status, folder.read("out")}, folder.read("err")};
}

}  // namespace

std::string outputOf(const std::vector<std::string>& command) {
    Ending ending = endingOf(command);
    if (const int status = ending.outcome.status; status != 0) {
        throw std::runtime_error(command.front() + " ended with status " + std::to_string(status) +
                                 ":\n" + ending.complaints);
    }
    return std::move(ending.outcome.output);
}

Outcome outcomeOf(const std::vector<std::string>& command) {
    return endingOf(command).outcome;
}

std::string python(const std::string& script, const std::vector<std::string>& arguments) {
    std::vector<std::string> command = {"python3", "-X", "utf8", "-c", script};
    command.insert(command.end(), arguments.begin(), arguments.end());
    return outputOf(command);
}

std::vector<std::string> linesOf(const std::string& output) {
    std::vector<std::string> lines = split(output, '\n');
    if (lines.back().empty()) lines.pop_back();
    return lines;
}

}  // namespace xud
