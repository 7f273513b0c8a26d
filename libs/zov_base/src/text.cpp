/*
 * Small helpers for changing, comparing and splitting text; the split functions return views into
 * the caller's text, which must outlive them.
 */
#include "zov_base/text.h"

#include <algorithm>

namespace zov {

std::string ascii_lower(std::string_view text) {
  std::string lowered(text);
  for (auto& c : lowered) c = ascii_lower(c);
  return lowered;
}

std::string ascii_upper(std::string_view text) {
  std::string raised(text);
  for (auto& c : raised) c = ascii_upper(c);
  return raised;
}

bool equals_ignoring_ascii_case(std::string_view a, std::string_view b) {
  return std::ranges::equal(a, b, [](char x, char y) { return ascii_lower(x) == ascii_lower(y); });
}

std::string replace_all(std::string_view text, std::string_view from, std::string_view to) {
  std::string replaced;
  // An empty `from` would be found at 0 for ever, so it replaces nothing. Searching goes on after
  // each match: "aaa" with "aa" turned into "b" gives "ba".
  for (auto at = text.find(from); at != text.npos && !from.empty(); at = text.find(from)) {
    replaced.append(text.substr(0, at)).append(to);
    text.remove_prefix(at + from.size());
  }
  return replaced.append(text);
}

std::vector<std::string_view> split(std::string_view text, char separator) {
  std::vector<std::string_view> fields;
  // Counted first, so that a long text's fields are not moved as they grow.
  fields.reserve(static_cast<std::size_t>(std::ranges::count(text, separator)) + 1);
  for (auto at = text.find(separator); at != text.npos; at = text.find(separator)) {
    fields.push_back(text.substr(0, at));
    text.remove_prefix(at + 1);
  }
  // Pushed even when empty, so there is always at least one field: "a," gives "a" and "".
  fields.push_back(text);
  return fields;
}

std::vector<std::string_view> split_lines(std::string_view text) {
  auto lines = split(text, '\n');
  // "a\n" is one line and an empty text none.
  if (lines.back().empty()) lines.pop_back();
  // The last line too, though no line feed follows it.
  for (auto& line : lines) {
    if (line.ends_with('\r')) line.remove_suffix(1);
  }
  return lines;
}

}  // namespace zov
