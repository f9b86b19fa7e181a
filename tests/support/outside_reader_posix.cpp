#include "platform/system/process.h"
#include "tests/support/outside_reader.h"
#include "tests/support/temp_folder.h"

namespace xud {

bool hasOutsideReaders() {
    return findProgram("sh").has_value();
}

Outcome outcomeOf(const std::vector<std::string>& command) {
    const TempFolder folder;
    // "command -p" passes over private installations, which do not see the system's modules.
    Command shell{findProgram("sh").value(),
                  {"-c", R"(command -p "$@" </dev/null >"$0/out" 2>"$0/err")", folder.toString()}};
    shell.arguments.insert(shell.arguments.end(), command.begin(), command.end());
    const int status = Process(shell).wait();
    return {status, folder.read("out"), folder.read("err")};
}

}  // namespace xud
