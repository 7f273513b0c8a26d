// Paths are UTF-8 strings. These routines work on the text alone; file.h asks the disk.
#pragma once

#include <compare>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zov::path {

// "/" everywhere, and "\" on Windows too.
bool is_separator(char c);
bool is_absolute(std::string_view path);

// An absolute `tail` replaces `base`.
std::string join(std::string_view base, std::string_view tail);
template <class... More>
std::string join(std::string_view base, std::string_view next, std::string_view third, const More&... more) {
  return join(join(base, next), third, more...);
}

// For "a/b.tar.gz": "a", "b.tar.gz", "b.tar" and "gz". Each is empty when the path has none.
std::string_view parent(std::string_view path);
std::string_view file_name(std::string_view path);
std::string_view stem(std::string_view path);
std::string_view extension(std::string_view path);

// Extensions are given without their dot and compared without regard to ASCII case.
bool has_extension(std::string_view path, std::string_view wanted);
std::string with_extension(std::string_view path, std::string_view extension);

// The root, if any, and then the names. Empty names and "." are dropped; ".." is kept.
std::vector<std::string_view> components(std::string_view path);
// Orders by component, so that a folder's files stay together: "a/z" comes before "a b/c".
std::strong_ordering compare(std::string_view a, std::string_view b);
inline bool less(std::string_view a, std::string_view b) {
  return compare(a, b) < 0;
}
inline bool equal(std::string_view a, std::string_view b) {
  return compare(a, b) == 0;
}
// What follows the components of `base`, or nothing when the path does not begin with them.
std::optional<std::string> relative_to(std::string_view path, std::string_view base);

}  // namespace zov::path
