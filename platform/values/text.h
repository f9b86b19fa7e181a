#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// Text is UTF-8 everywhere in the program; only files hold it in a code page. Lengths and widths
// count characters, so "PEÑA" is four wide.

namespace xud {

enum class CodePage { windows1252, dos850, dos437 };

/// A character that the code page lacks becomes "?".
std::string toCodePage(std::string_view text, CodePage page = CodePage::windows1252);
std::string fromCodePage(std::string_view bytes, CodePage page = CodePage::windows1252);
/// A character beyond sixteen bits becomes "?".
std::u16string toUtf16(std::string_view text);
/// Whether Windows-1252 has every character of the text.
bool isStorable(std::string_view text);

/// Without blanks at either end. The view points into its argument.
std::string_view trimmedView(std::string_view text);
std::string trimmed(std::string_view text);
bool isBlank(std::string_view text);

/// Capitals for every letter of Windows-1252: "Peña" gives "PEÑA".
std::string upper(std::string_view text);
bool equalIgnoringCase(std::string_view a, std::string_view b);

std::size_t lengthOf(std::string_view text);
/// The first `count` characters.
std::string leftOf(std::string_view text, std::size_t count);
/// With blanks in front, up to `width` characters.
std::string rightAligned(std::string_view text, std::size_t width);
/// A number that is not negative, with zeros in front.
std::string zeroPadded(std::int64_t number, std::size_t width);
/// The number that the digits at the start of a text spell, blanks aside: 4567 for " 4567-1B".
/// 0 when there is none, or when it has more than 18 digits.
std::int64_t leadingNumber(std::string_view text);

std::vector<std::string> split(std::string_view text, char separator);

}  // namespace xud
