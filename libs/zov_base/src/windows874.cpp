#include "zov_base/windows874.h"

#include "zov_base/utf8.h"

namespace zov::windows874 {
namespace {

// Bytes `first` to `last` are the characters from `code` on.
struct Run {
  std::uint8_t first;
  std::uint8_t last;
  char32_t code;
};

constexpr Run runs[] = {
    {0x00, 0x7F, 0x0000},  // ASCII
    {0xA1, 0xDA, 0x0E01},  // consonants and vowels
    {0xDF, 0xFB, 0x0E3F},  // baht, leading vowels, tone marks, digits
    {0x80, 0x80, 0x20AC},  // euro
    {0x85, 0x85, 0x2026},  // ellipsis
    {0x91, 0x92, 0x2018},  // single quotes
    {0x93, 0x94, 0x201C},  // double quotes
    {0x95, 0x95, 0x2022},  // bullet
    {0x96, 0x97, 0x2013},  // dashes
    {0xA0, 0xA0, 0x00A0},  // no-break space
};

}  // namespace

std::optional<char32_t> to_unicode(std::uint8_t byte) {
  for (const auto& run : runs) {
    if (byte >= run.first && byte <= run.last) return run.code + (byte - run.first);
  }
  return std::nullopt;
}

std::optional<std::uint8_t> from_unicode(char32_t code) {
  for (const auto& run : runs) {
    if (code >= run.code && code <= run.code + (run.last - run.first)) return run.first + (code - run.code);
  }
  return std::nullopt;
}

std::string decode(ByteSpan bytes, char32_t fallback) {
  std::string text;
  for (const auto byte : bytes) utf8::append(text, to_unicode(byte).value_or(fallback));
  return text;
}

Bytes encode(std::string_view text) {
  Bytes bytes;
  while (!text.empty()) bytes.push_back(from_unicode(utf8::take(text)).value_or('?'));
  return bytes;
}

}  // namespace zov::windows874
