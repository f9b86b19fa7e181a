#pragma once

#include <optional>
#include <string>

// What a program without windows learns from whoever started it.

namespace xud {

/// Nothing when the variable is not set.
std::optional<std::string> environmentValue(const std::string& name);

/// Whether the standard input is a terminal, at which someone can answer.
bool hasTerminal();

/// Shows the prompt and reads a line from the terminal without showing what is typed. Nothing when
/// the input has ended, or is no terminal.
std::optional<std::string> askUnseen(const std::string& prompt);

}  // namespace xud
