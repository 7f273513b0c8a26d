// UTF-8, the encoding of every text and path in the suite.
#pragma once

#include <string>
#include <string_view>

namespace zov::utf8 {

inline constexpr char32_t replacement = U'\uFFFD';

struct Decoded {
  char32_t code = replacement;
  int length = 1;  // bytes; for a bad sequence, its longest valid start or else one byte
  bool valid = false;
};

// The first character of a text that is not empty.
Decoded decode_first(std::string_view text);

// Takes the first character off a text that is not empty. A bad sequence gives U+FFFD.
inline char32_t take(std::string_view& text) {
  const auto first = decode_first(text);
  text.remove_prefix(first.length);
  return first.code;
}

constexpr bool is_continuation(char byte) {
  return (static_cast<unsigned char>(byte) & 0xC0) == 0x80;
}

// The length in bytes of the longest valid start.
std::size_t valid_length(std::string_view text);
bool is_valid(std::string_view text);
// The text with U+FFFD for each bad sequence.
std::string lossy(std::string_view text);
std::string_view without_bom(std::string_view text);

std::u32string decode(std::string_view text);
void append(std::string& text, char32_t code);
std::string encode(char32_t code);
std::string encode(std::u32string_view codes);

std::size_t count(std::string_view text);
// The first `characters` characters, or all of a shorter text.
std::string_view prefix(std::string_view text, std::size_t characters);
// Removes the last character, if there is one.
void pop_back(std::string& text);

}  // namespace zov::utf8
