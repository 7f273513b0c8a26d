/*
 * Turns version text into three numbers that compare in order, major first. Both parsers trim the
 * text, drop its leading v's and hand the rest to one strict reader, which refuses the whole text
 * if a part is empty, holds anything but digits or is a fourth one. They differ in that
 * `parse_version` first cuts the text at the first "-" or "+".
 */
#include "update/version.h"

#include <algorithm>

#include "app/product.h"
#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"

namespace zov::update {
namespace {

std::optional<std::uint32_t> part_number(std::string_view part) {
  // The digit test keeps signs and blanks from the number parser; "7..1" fails here by its empty
  // middle part.
  if (part.empty() || !std::ranges::all_of(part, [](char c) { return is_ascii_digit(c); }))
    return std::nullopt;
  return parse_number<std::uint32_t>(part);
}

std::optional<Version> read_numbers(std::string_view text) {
  const auto parts = split(text, '.');
  if (parts.empty() || parts.size() > 3) return std::nullopt;
  std::uint32_t numbers[3] = {};
  for (std::size_t i = 0; i < parts.size(); ++i) {
    const auto number = part_number(parts[i]);
    if (!number) return std::nullopt;
    numbers[i] = *number;
  }
  return Version{numbers[0], numbers[1], numbers[2]};
}

std::string_view without_prefix(std::string_view text) {
  text = trim(text);
  while (text.starts_with('v') || text.starts_with('V')) text.remove_prefix(1);
  return text;
}

}  // namespace

std::optional<Version> parse_version(std::string_view text) {
  text = without_prefix(text);
  return read_numbers(text.substr(0, text.find_first_of("-+")));
}

std::optional<Version> parse_bare_version(std::string_view text) {
  return read_numbers(without_prefix(text));
}

Version program_version() {
  return *parse_version(player::program_version);
}

// Text that cannot be parsed counts as not newer. With the program at 7.0.0, "7.1" is newer, read
// as 7.1.0, but "7.0.0-beta" is not, since without its suffix it is equal.
bool is_newer(std::string_view version) {
  const auto parsed = parse_version(version);
  return parsed && *parsed > program_version();
}

}  // namespace zov::update
