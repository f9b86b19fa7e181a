#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a program without windows learns from whoever started it.

namespace xud {

/// Nothing when the variable is not set.
std::optional<std::string> environmentValue(const std::string& name);

/// Whether the standard input is a terminal, at which someone can answer.
bool hasTerminal();

/// Shows the prompt and reads a line from the terminal without showing what is typed. Nothing when
/// the input has ended, or is no terminal.
std::optional<std::string> askUnseen(const std::string& prompt);

/// The program's arguments, its own name first, in UTF-8. On Windows they are read from the
/// command line as it was typed, since `argv` holds only what the code page can spell.
std::vector<std::string> programArguments(int argc, char** argv);

/// Writes UTF-8 text to the standard output: to a console in its own characters, elsewhere as it
/// stands.
void writeOut(std::string_view text);

/// Where the console went up for this program alone, as for one started by a double click, it
/// goes with the program: so this asks for Enter first, and what was written can be read.
void keepConsoleUntilRead();

}  // namespace xud
