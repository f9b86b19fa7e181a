#pragma once

#include <optional>
#include <ostream>
#include <string>

namespace xud {

enum class Icon { none, information, exclamation, stop, question };

/// What a message box says.
struct Message {
    std::string text;
    std::string title;
    Icon icon = Icon::none;

    friend bool operator==(const Message&, const Message&) = default;
    friend std::ostream& operator<<(std::ostream& out, const Message& message) {
        return out << '"' << message.text << "\" titled \"" << message.title << "\", icon "
                   << static_cast<int>(message.icon);
    }
};

/// The answer of an operation: nothing when it was done, else why the user must act first.
using Refusal = std::optional<Message>;

}  // namespace xud
