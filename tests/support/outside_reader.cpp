#include "tests/support/outside_reader.h"

#include <stdexcept>

#include "platform/values/text.h"

namespace xud {

std::string outputOf(const std::vector<std::string>& command) {
    Outcome outcome = outcomeOf(command);
    if (outcome.status != 0) {
        throw std::runtime_error(command.front() + " ended with status " +
                                 std::to_string(outcome.status) + ":\n" + outcome.complaints);
    }
    return std::move(outcome.output);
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
