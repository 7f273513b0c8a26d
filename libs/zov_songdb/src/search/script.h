// The three scripts that nearly all of a library is written in, and which need none of Unicode's tables.
#pragma once

namespace zov::songdb {

inline constexpr char32_t script_size = 0x80;  // code points in each of the three
inline constexpr char32_t thai_start = 0x0E00;
inline constexpr char32_t lao_start = thai_start + script_size;

constexpr bool is_ascii(char32_t code) {
  return code < script_size;
}
constexpr bool is_thai(char32_t code) {
  return code - thai_start < script_size;
}
constexpr bool is_lao(char32_t code) {
  return code - lao_start < script_size;
}
constexpr bool is_thai_or_lao(char32_t code) {
  return code - thai_start < 2 * script_size;
}

}  // namespace zov::songdb
