#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <string>

// As MatchesRegex and ContainsRegex, with POSIX's extended syntax on every system, as GoogleTest
// has on Linux: on Windows it has a syntax of its own, without classes or counts.

namespace xud {

MATCHER_P(MatchesPattern, pattern, "matches the pattern " + std::string(pattern)) {
    return std::regex_match(std::string(arg), std::regex(pattern, std::regex::extended));
}

MATCHER_P(ContainsPattern, pattern, "contains the pattern " + std::string(pattern)) {
    return std::regex_search(std::string(arg), std::regex(pattern, std::regex::extended));
}

}  // namespace xud
