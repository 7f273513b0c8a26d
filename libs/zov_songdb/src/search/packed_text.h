// The encoding that searches run on: a Thai letter takes one byte where UTF-8 takes three, so there is a
// third as much to keep and to read. As in UTF-8, a match of bytes is always a match of whole characters.
//
//   00..7F  ASCII               DB      any other character; five digits follow
//   80..DA  U+0E01..U+0E5B      DC..DF  a quarter of the Lao block; one digit follows
//                               E0..FF  a digit of five bits
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "search/script.h"

namespace zov::songdb::packed {

inline constexpr char32_t first_thai_letter = 0x0E01;
inline constexpr std::uint8_t thai_byte = 0x80;
inline constexpr std::uint8_t other_byte = 0xDB;
inline constexpr std::uint8_t lao_byte = 0xDC;
inline constexpr std::uint8_t digit_byte = 0xE0;

// The characters of several bytes, kept out of the callers' loops.
void append_long(std::string& text, char32_t code);
char32_t take_long(std::string_view& text);

inline void append(std::string& text, char32_t code) {
  if (code - first_thai_letter < other_byte - thai_byte) {
    text.push_back(static_cast<char>(code - first_thai_letter + thai_byte));
  } else if (is_ascii(code)) {
    text.push_back(static_cast<char>(code));
  } else {
    append_long(text, code);
  }
}

// Takes the first character off a text that is not empty.
inline char32_t take(std::string_view& text) {
  const auto byte = static_cast<std::uint8_t>(text.front());
  if (byte >= other_byte) return take_long(text);
  text.remove_prefix(1);
  return byte < thai_byte ? byte : byte - thai_byte + first_thai_letter;
}

std::string pack(std::string_view utf8_text);
std::u32string unpack(std::string_view text);

// As `std::string_view::find`, but not slowed by a first letter that is common in the text.
bool contains(std::string_view text, std::string_view part);
bool contains_all(std::string_view text, std::span<const std::string> parts);

// Many texts end to end in one allocation.
class TextList {
 public:
  void push_back(std::string_view text) { ends_.push_back(bytes_.append(text).size()); }
  void reserve(std::size_t texts, std::size_t bytes) {
    ends_.reserve(texts + 1);
    bytes_.reserve(bytes);
  }
  void shrink_to_fit() { bytes_.shrink_to_fit(); }

  std::string_view operator[](std::size_t index) const {
    return {bytes_.data() + ends_[index], ends_[index + 1] - ends_[index]};
  }

 private:
  std::string bytes_;
  std::vector<std::size_t> ends_{0};
};

}  // namespace zov::songdb::packed
