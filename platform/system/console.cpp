#include "platform/system/console.h"

#include <utility>

namespace xud {

std::vector<std::string> commandLineWords(std::string_view line) {
    std::vector<std::string> words;
    std::optional<std::string> word;  // nothing between two words
    bool quoted = false;
    for (const char c : line) {
        if (!quoted && (c == ' ' || c == '\t')) {
            if (word) words.push_back(*std::exchange(word, std::nullopt));
            continue;
        }
        // A quote begins a word too, so that "" is an empty one.
        std::string& text = word ? *word : word.emplace();
        if (c == '"') {
            quoted = !quoted;
        } else {
            text += c;
        }
    }
    if (word) words.push_back(*std::move(word));
    return words;
}

}  // namespace xud
