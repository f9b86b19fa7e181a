#pragma once

#include <string>
#include <vector>

// Programs written by others, through which tests read the files that we write.

namespace xud {

/// False where there is no shell to run them, as on Windows outside Wine.
bool hasOutsideReaders();

/// What a program of the system prints: `outputOf({"pdftotext", "-layout", file, "-"})`. Throws,
/// with all that it complained of, when it ends with a status other than 0.
std::string outputOf(const std::vector<std::string>& command);

/// How a program of the system ended, for one whose failure is an answer.
struct Outcome {
    int status = 0;
    std::string output;
    std::string complaints;
};
Outcome outcomeOf(const std::vector<std::string>& command);

/// What a script prints, as UTF-8, run by the system's own Python. It finds the arguments in
/// `sys.argv[1:]`.
std::string python(const std::string& script, const std::vector<std::string>& arguments = {});

/// The lines of an output, without their line ends.
std::vector<std::string> linesOf(const std::string& output);

}  // namespace xud
