// Version numbers of the program, as the update site writes them: "7.1", "v7.0.2", "7.0.0-beta".
#pragma once

#include <compare>
#include <cstdint>
#include <optional>
#include <string_view>

namespace zov::update {

struct Version {
  std::uint32_t major = 0;
  std::uint32_t minor = 0;
  std::uint32_t patch = 0;
  auto operator<=>(const Version&) const = default;
};

// Leading "v"s dropped, a "-" or "+" suffix ignored, one to three numbers; missing ones are 0.
std::optional<Version> parse_version(std::string_view text);
// The same, but with no suffix allowed: the version part of a patch tag.
std::optional<Version> parse_bare_version(std::string_view text);

// The program's own, "7.0.0".
Version program_version();
bool is_newer(std::string_view version);

}  // namespace zov::update
