/*
 * Decodes, checks, mends and encodes UTF-8. What counts as well formed is judged in decode_first,
 * and valid_length, is_valid and lossy build on its verdict. In the other direction append is the
 * one encoder, and both encode overloads end in it.
 */
#include "zov_base/utf8.h"

namespace zov::utf8 {

// The text must not be empty: its first byte is read unchecked.
Decoded decode_first(std::string_view text) {
  const auto lead = static_cast<unsigned char>(text[0]);
  if (lead < 0x80) return {lead, 1, true};
  // 0x80 to 0xBF only continue a character, 0xC0 and 0xC1 could only begin overlong forms, and a
  // lead above 0xF4 would pass U+10FFFF.
  if (lead < 0xC2 || lead > 0xF4) return {};

  // The range of the second byte rules out overlong forms, surrogates and codes past U+10FFFF.
  unsigned low = lead == 0xE0 ? 0xA0 : lead == 0xF0 ? 0x90 : 0x80;
  unsigned high = lead == 0xED ? 0x9F : lead == 0xF4 ? 0x8F : 0xBF;
  const int length = lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
  // Keeps the lead's payload bits. For E0 B8 81 the code grows from 0 to 0x38 to 0xE01, which is
  // ก.
  char32_t code = lead & (0x7F >> length);
  for (int i = 1; i < length; ++i) {
    // Past the end a 0 stands in, which is below any allowed range, so a cut-off character fails
    // like a bad one.
    const unsigned byte = std::size_t(i) < text.size() ? static_cast<unsigned char>(text[i]) : 0;
    // The length leaves out the offending byte, so decoding resumes at it: E0 B8 'z' gives length
    // 2, and 'z' survives.
    if (byte < low || byte > high) return {.length = i};
    code = code << 6 | (byte & 0x3F);
    low = 0x80;
    high = 0xBF;
  }
  return {code, length, true};
}

std::size_t valid_length(std::string_view text) {
  std::size_t at = 0;
  while (at < text.size()) {
    if (static_cast<unsigned char>(text[at]) < 0x80) {  // most of a path or a name, checked byte by byte
      ++at;
      continue;
    }
    const auto next = decode_first(text.substr(at));
    if (!next.valid) break;
    at += next.length;
  }
  return at;
}

bool is_valid(std::string_view text) {
  return valid_length(text) == text.size();
}

std::string lossy(std::string_view text) {
  std::string mended(text.substr(0, valid_length(text)));
  text.remove_prefix(mended.size());
  while (!text.empty()) append(mended, take(text));
  return mended;
}

std::string_view without_bom(std::string_view text) {
  constexpr std::string_view bom = "\xEF\xBB\xBF";
  return text.starts_with(bom) ? text.substr(bom.size()) : text;
}

std::u32string decode(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes.push_back(take(text));
  return codes;
}

void append(std::string& text, char32_t code) {
  if (code < 0x80) return text.push_back(static_cast<char>(code));
  if (code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) code = replacement;
  const int trailing = code < 0x800 ? 1 : code < 0x10000 ? 2 : 3;
  // The shift puts the lead's marker bits into the low byte, which the cast keeps: 0xFF80 >> 2 is
  // 0x3FE0, hence 0xE0 for a three-byte character.
  text.push_back(static_cast<char>(0xFF80 >> trailing | code >> (6 * trailing)));
  for (int i = trailing - 1; i >= 0; --i) text.push_back(static_cast<char>(0x80 | (code >> (6 * i) & 0x3F)));
}

std::string encode(char32_t code) {
  return encode(std::u32string_view(&code, 1));
}

std::string encode(std::u32string_view codes) {
  std::string text;
  for (const auto code : codes) append(text, code);
  return text;
}

std::size_t count(std::string_view text) {
  std::size_t characters = 0;
  for (; !text.empty(); take(text)) ++characters;
  return characters;
}

// A text with fewer characters than asked for comes back whole.
std::string_view prefix(std::string_view text, std::size_t characters) {
  auto rest = text;
  for (; characters > 0 && !rest.empty(); --characters) take(rest);
  return text.substr(0, text.size() - rest.size());
}

// Drops the continuation bytes first, then the byte that led them: "aก" loses 81, B8 and E0 and
// leaves "a".
void pop_back(std::string& text) {
  while (!text.empty() && is_continuation(text.back())) text.pop_back();
  if (!text.empty()) text.pop_back();
}

}  // namespace zov::utf8
