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

/// The program's arguments, its own name first, in UTF-8. On Windows they are the
/// `commandLineWords` of the command line as it was typed: `argv` holds only what the code page
/// can spell, and the C runtime, which splits the line for it, takes a backslash before a quote for
/// a quote inside the word, so that "C:\Mis Datos\" would be C:\Mis Datos" with all that follows.
std::vector<std::string> programArguments(int argc, char** argv);

/// The words of a command line, split as the prompt of Windows splits the paths that its own
/// commands take: a blank outside quotes ends a word, and a quote begins or ends a quoted part of
/// one. Every other character stands for itself, a backslash before a quote too, since no path
/// holds a quote.
std::vector<std::string> commandLineWords(std::string_view line);

/// Writes UTF-8 text to the standard output: to a console in its own characters, elsewhere as it
/// stands.
void writeOut(std::string_view text);

/// Where the console went up for this program alone, as for one started by a double click, it
/// goes with the program: so this asks for Enter first, and what was written can be read.
void keepConsoleUntilRead();

}  // namespace xud
