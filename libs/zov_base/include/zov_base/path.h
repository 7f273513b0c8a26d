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

// How a system spells its paths. Windows takes "\" for a separator as well as "/", lets a path begin with a
// drive such as "C:", and takes names that differ only in letter case for one name, as its file systems do;
// elsewhere a name is its bytes. Each routine below follows the system's rule unless it is given another.
enum class Rule { posix, windows };
Rule system_rule();
// The capital that the Windows rule takes a letter for: Unicode's simple upper-case mapping of the characters
// that one UTF-16 unit holds, as the file systems' table has it. Any other character is its own capital, and
// no letter outside ASCII is taken for one inside it: Windows keeps the dotless "ı" and the long "ſ" apart
// from "I" and "S".
char32_t capital_of(char32_t code);

// The root, if any, and then the names. Empty names and "." are dropped; ".." is kept.
std::vector<std::string_view> components(std::string_view path);
// Orders by component, so that a folder's files stay together: "a/z" comes before "a b/c". Names compare by
// their bytes, a drive's letter in either case.
std::strong_ordering compare(std::string_view a, std::string_view b, Rule rule = system_rule());
inline bool less(std::string_view a, std::string_view b) {
  return compare(a, b) < 0;
}
// Whether two paths name one place by their text alone, by the rule: under Windows's, names in any letter
// case are one. file_identity.h asks the disk.
bool same_place(std::string_view a, std::string_view b, Rule rule);
inline bool equal(std::string_view a, std::string_view b) {
  return same_place(a, b, system_rule());
}
// Orders sets and maps of paths, in which two spellings of one place are one key, by the system's rule.
struct KeyOrder {
  using is_transparent = void;
  bool operator()(std::string_view a, std::string_view b) const;
};
// Keeps the first spelling of each place, in the paths' order.
void erase_repeats(std::vector<std::string>& paths, Rule rule = system_rule());
// What follows the components of `base`, in the path's own spelling, or nothing when the path does not begin
// with them.
std::optional<std::string> relative_to(std::string_view path, std::string_view base,
                                       Rule rule = system_rule());

}  // namespace zov::path
