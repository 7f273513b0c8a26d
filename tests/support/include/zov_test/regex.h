// Regular expressions for the tests' matchers that mean the same on either system: googletest's own on
// Windows know no classes or counts, the standard library's do.
#pragma once

#include <gmock/gmock.h>

#include <regex>
#include <string>

namespace zov::test {

MATCHER_P(MatchesRegex, pattern, "matches " + std::string(pattern)) {
  return std::regex_match(std::string(arg), std::regex(pattern));
}

MATCHER_P(ContainsRegex, pattern, "contains " + std::string(pattern)) {
  return std::regex_search(std::string(arg), std::regex(pattern));
}

}  // namespace zov::test
