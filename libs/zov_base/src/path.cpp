/*
 * Takes paths apart, joins and compares them as text alone, without asking the file system. The
 * posix rule separates at "/" and compares names by bytes; the windows rule also takes "\" and
 * drive letters, and compares places by the capitals of their characters. Comparisons, keys and
 * relative paths all draw components from ComponentCursor, which drops empty and "." ones but
 * keeps "..", so "a/../b" and "b" stay different. Returned views point into the caller's path and
 * must not outlive it.
 */
#include "zov_base/path.h"

#include <algorithm>
#include <unordered_set>
#include <utility>

#include "zov_base/text.h"
#include "zov_base/utf8.h"
#include "zov_platform/primitives.h"

namespace zov::path {
namespace {

constexpr std::string_view root_component = "/";

bool separates(char c, Rule rule) {
  return c == '/' || (rule == Rule::windows && c == '\\');
}

// The length of a leading "C:".
std::size_t drive_length(std::string_view path, Rule rule) {
  // Setting bit 0x20 turns an ASCII capital into its small letter: 'C' (0x43) becomes 'c' (0x63),
  // so one range check serves both cases.
  const auto letter = static_cast<char>(path.empty() ? 0 : path[0] | 0x20);
  return rule == Rule::windows && path.size() >= 2 && path[1] == ':' && letter >= 'a' && letter <= 'z' ? 2
                                                                                                       : 0;
}

// Counts the drive and every separator after it. By the windows rule "C:\x" gives 3 and "C:x"
// gives 2; by the posix rule "/usr" gives 1 and "C:/x" gives 0.
std::size_t root_length(std::string_view path, Rule rule = system_rule()) {
  std::size_t length = drive_length(path, rule);
  while (length < path.size() && separates(path[length], rule)) ++length;
  return length;
}

std::string_view without_trailing_separators(std::string_view path) {
  // The root is never cut into: "a//" becomes "a", but "/" stays "/".
  const auto root = root_length(path);
  while (path.size() > root && is_separator(path.back())) path.remove_suffix(1);
  return path;
}

// Hands out the components one by one, without allocating; empty after the last.
class ComponentCursor {
 public:
  explicit ComponentCursor(std::string_view path, Rule rule = system_rule())
      : rest_(path), rule_(rule), rooted_(!path.empty() && separates(path[0], rule)) {}

  std::string_view next() {
    // Handed out once. The leading separator is still in `rest_`, where it yields an empty name
    // that the loop skips.
    if (std::exchange(rooted_, false)) return root_component;
    while (!rest_.empty()) {
      const auto at_separator = [this](char c) { return separates(c, rule_); };
      const std::size_t length = std::ranges::find_if(rest_, at_separator) - rest_.begin();
      const auto name = rest_.substr(0, length);
      // The last component has no separator after it, hence the min.
      rest_.remove_prefix(std::min(length + 1, rest_.size()));
      if (!name.empty() && name != ".") return name;
    }
    return {};
  }

 private:
  std::string_view rest_;
  Rule rule_;
  bool rooted_;
};

// A character of a name, or a byte of none, which comes after every character.
char32_t take_character(std::string_view& name) {
  // Needs a name that is not empty, as its first byte is read whether or not it decodes.
  const auto first = utf8::decode_first(name);
  const auto byte = static_cast<unsigned char>(name.front());
  name.remove_prefix(first.valid ? first.length : 1);
  return first.valid ? first.code : 0x110000 + byte;
}

std::weak_ordering compare_names(std::string_view a, std::string_view b, Rule rule) {
  if (rule == Rule::posix) return a <=> b;
  while (!a.empty() && !b.empty()) {
    if (const auto order = capital_of(take_character(a)) <=> capital_of(take_character(b)); order != 0) {
      return order;
    }
  }
  // One name has run out: the longer comes later, and two that ended together are equivalent.
  return !a.empty() <=> !b.empty();
}

// The same text for every spelling of one place: each name by the rule, and a "/" after it. A byte of no
// character is kept behind a 0xFF, which no character's bytes hold.
std::string place_key(std::string_view path, Rule rule) {
  // By the posix rule "/a//b/" and "/a/./b" both give "//a/b/", while the relative "a/b" gives
  // "a/b/".
  std::string key;
  key.reserve(path.size() + 8);
  ComponentCursor cursor(path, rule);
  for (auto name = cursor.next(); !name.empty(); name = cursor.next()) {
    if (rule == Rule::posix) {
      key.append(name);
    } else {
      while (!name.empty()) {
        const char32_t code = take_character(name);
        if (code < 0x110000) {
          utf8::append(key, capital_of(code));
        } else {
          key.push_back('\xFF');
          key.push_back(static_cast<char>(code - 0x110000));
        }
      }
    }
    key.push_back('/');
  }
  return key;
}

// By component, names by the rule: an order in which two spellings of one place are equivalent.
std::weak_ordering compare_places(std::string_view a, std::string_view b, Rule rule) {
  ComponentCursor left(a, rule);
  ComponentCursor right(b, rule);
  for (;;) {
    const auto name = left.next();
    const auto other = right.next();
    const auto order = compare_names(name, other, rule);
    // An empty name here means that both paths ended together. If only one ended, its empty name
    // has already sorted before the other's.
    if (order != 0 || name.empty()) return order;
  }
}

}  // namespace

Rule system_rule() {
  return primitives::path_separator == '\\' ? Rule::windows : Rule::posix;
}

bool is_separator(char c) {
  return separates(c, system_rule());
}

bool is_absolute(std::string_view path) {
  // A drive alone is not enough: by the windows rule "C:x" is relative and "C:\x" absolute.
  return root_length(path) > drive_length(path, system_rule());
}

std::string join(std::string_view base, std::string_view tail) {
  // A tail with a root or a drive of its own replaces the base altogether.
  if (base.empty() || root_length(tail) > 0) return std::string(tail);
  std::string joined;
  joined.reserve(base.size() + 1 + tail.size());
  joined.append(base);
  if (!is_separator(base.back()) && !tail.empty()) joined.push_back(primitives::path_separator);
  joined.append(tail);
  return joined;
}

std::string_view file_name(std::string_view path) {
  path = without_trailing_separators(path);
  const auto root = root_length(path);
  auto start = path.size();
  while (start > root && !is_separator(path[start - 1])) --start;
  return path.substr(start);
}

std::string_view parent(std::string_view path) {
  const auto name = file_name(path);
  if (name.empty()) return {};
  // The name is a view into `path`, so the pointers' difference is its offset. "a/b/" gives "a",
  // "/a" gives "/", and "a" gives an empty view.
  return without_trailing_separators(path.substr(0, name.data() - path.data()));
}

std::string_view stem(std::string_view path) {
  const auto name = file_name(path);
  const auto dot = name.rfind('.');
  // A name whose only dot comes first, such as ".profile", is all stem. "a.tar.gz" gives "a.tar",
  // and without a dot rfind's npos keeps the whole name.
  return dot == 0 || name == ".." ? name : name.substr(0, dot);
}

std::string_view extension(std::string_view path) {
  const auto name = file_name(path);
  // Steps over the dot, or stops at the name's end when there is none.
  return name.substr(std::min(stem(name).size() + 1, name.size()));
}

bool has_extension(std::string_view path, std::string_view wanted) {
  // `wanted` goes without its dot; an empty one matches a path that has no extension.
  return equals_ignoring_ascii_case(extension(path), wanted);
}

std::string with_extension(std::string_view path, std::string_view extension) {
  const auto kept = stem(path);
  // A path without a file name, such as "/", comes back unchanged.
  if (kept.empty()) return std::string(path);
  std::string changed(path.data(), kept.data() + kept.size());
  if (!extension.empty()) changed.append(".").append(extension);
  return changed;
}

std::vector<std::string_view> components(std::string_view path) {
  std::vector<std::string_view> names;
  ComponentCursor cursor(path);
  for (auto name = cursor.next(); !name.empty(); name = cursor.next()) names.push_back(name);
  return names;
}

// Unlike same_place, it tells capitals from small letters everywhere but in the drive: "D:\A"
// comes before "d:\a".
std::strong_ordering compare(std::string_view a, std::string_view b, Rule rule) {
  ComponentCursor left(a, rule);
  ComponentCursor right(b, rule);
  // "D:" and "d:" are one drive: the letter is compared in small case.
  const auto first_byte = [rule](std::string_view path, std::string_view name) {
    const bool is_drive = drive_length(path, rule) > 0 && name.data() == path.data();
    // Compared unsigned, as string_view compares bytes, so those above 0x7F come after ASCII.
    return static_cast<unsigned char>(is_drive ? ascii_lower(name.front()) : name.front());
  };
  for (bool first = true;; first = false) {
    const auto name = left.next();
    const auto other = right.next();
    if (first && !name.empty() && !other.empty()) {
      if (const auto order = first_byte(a, name) <=> first_byte(b, other); order != 0) return order;
      if (const auto order = name.substr(1) <=> other.substr(1); order != 0) return order;
      continue;
    }
    const auto order = name <=> other;
    if (order != 0 || name.empty()) return order;
  }
}

bool same_place(std::string_view a, std::string_view b, Rule rule) {
  return compare_places(a, b, rule) == 0;
}

bool KeyOrder::operator()(std::string_view a, std::string_view b) const {
  return compare_places(a, b, system_rule()) < 0;
}

void erase_repeats(std::vector<std::string>& paths, Rule rule) {
  std::unordered_set<std::string> seen;
  seen.reserve(paths.size());
  // The first spelling of a place stays, and the order of the rest is kept.
  std::erase_if(paths, [&](const std::string& path) { return !seen.insert(place_key(path, rule)).second; });
}

std::optional<std::string> relative_to(std::string_view path, std::string_view base, Rule rule) {
  ComponentCursor cursor(path, rule);
  ComponentCursor folder(base, rule);
  for (auto name = folder.next(); !name.empty(); name = folder.next()) {
    // A path shorter than the base yields an empty name here, which equals none of the base's.
    if (compare_names(cursor.next(), name, rule) != 0) return std::nullopt;
  }
  const char separator = rule == Rule::windows ? '\\' : '/';
  std::string rest;
  for (auto name = cursor.next(); !name.empty(); name = cursor.next()) {
    if (!rest.empty()) rest.push_back(separator);
    rest.append(name);
  }
  // Empty, not nullopt, when both are the same place.
  return rest;
}

}  // namespace zov::path
