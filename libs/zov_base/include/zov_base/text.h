// Byte-wise text routines, which are safe on UTF-8. Those that need Unicode's tables are in unicode.h.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zov {

constexpr bool is_ascii_digit(char32_t c) {
  return c >= '0' && c <= '9';
}
constexpr bool is_ascii_letter(char32_t c) {
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}
constexpr char ascii_lower(char c) {
  return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}
constexpr char ascii_upper(char c) {
  return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c;
}
std::string ascii_lower(std::string_view text);
std::string ascii_upper(std::string_view text);
bool equals_ignoring_ascii_case(std::string_view a, std::string_view b);

constexpr bool contains(std::string_view text, std::string_view part) {
  return text.find(part) != std::string_view::npos;
}
std::string replace_all(std::string_view text, std::string_view from, std::string_view to);

// Every field, the empty ones too: there is always one more than there are separators.
std::vector<std::string_view> split(std::string_view text, char separator);
// The lines without their "\n" or "\r\n". A line ending at the very end opens no further line.
std::vector<std::string_view> split_lines(std::string_view text);

template <class Texts>
std::string join(const Texts& texts, std::string_view separator) {
  std::string joined;
  std::string_view gap;
  for (const auto& text : texts) {
    joined.append(gap).append(text);
    gap = separator;
  }
  return joined;
}

}  // namespace zov
