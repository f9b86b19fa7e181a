#pragma once

#include <stdexcept>
#include <string>

namespace xud {

/// The place in the program from which an error was raised.
struct Origin {
    const char* file;
    const char* function;
    int line;

    static Origin here(const char* file = __builtin_FILE(),
                       const char* function = __builtin_FUNCTION(), int line = __builtin_LINE()) {
        return {file, function, line};
    }
};

/// A failure of the platform: a file that is missing, in use or damaged, a full disk, a value too
/// wide for its field. The message is in Spanish, names the file, and is fit to show to the user.
class Error : public std::runtime_error {
public:
    /// The numbers are shown by the start-up error box.
    enum class Kind { system = 1, missing, inUse, damaged, tooWide, invalid };

    Error(Kind kind, const std::string& message, Origin origin = Origin::here())
        : std::runtime_error(message), kind_(kind), origin_(origin) {}

    Kind kind() const { return kind_; }
    const Origin& origin() const { return origin_; }

private:
    Kind kind_;
    Origin origin_;
};

/// For a step whose failure changes nothing, such as tidying up after another failure.
template <class Step>
void ifPossible(Step step) {
    try {
        step();
    } catch (const Error&) {
    }
}

}  // namespace xud
