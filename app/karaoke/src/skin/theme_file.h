// Theme files (".zovtheme"): a finished look made outside the player, with its colours, an optional picture
// inside and the parade's decorations. The player reads them and never writes one.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "config/theme.h"
#include "zov_base/result.h"

namespace zov::json {
struct Value;
}

namespace zov::player::skin {

constexpr std::size_t largest_theme_picture = 8 * 1024 * 1024;  // bytes, decoded

// A theme, or the reason in Thai, for the user, of the first check that failed.
Result<config::MyTheme> read_theme_file(std::span<const std::uint8_t> bytes);
// One of "base", "text" and "accent": six hex digits after any number of "#".
Result<config::Rgb> read_theme_color(const json::Value& theme, std::string_view key);
// Both alphabets, mixed; white space and "=" anywhere are skipped, and a short tail is dropped.
std::optional<std::vector<std::uint8_t>> decode_base64(std::string_view text);
// "jpg" or "png" by the first bytes, else nothing.
std::optional<std::string_view> picture_kind(std::span<const std::uint8_t> bytes);

}  // namespace zov::player::skin
