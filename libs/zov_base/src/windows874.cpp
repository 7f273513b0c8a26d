#include "zov_base/windows874.h"

#include <algorithm>
#include <array>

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

// Each byte's character in UTF-8, worked out once: a lyrics file is decoded a byte at a time.
struct Encoded {
  std::array<char, 3> bytes{};
  std::uint8_t size = 0;  // 0 for a byte that the code page leaves undefined
};

constexpr std::array<Encoded, 256> encoded_bytes = [] {
  std::array<Encoded, 256> table{};
  for (const auto& run : runs) {
    for (unsigned byte = run.first; byte <= run.last; ++byte) {
      const char32_t code = run.code + (byte - run.first);
      auto& encoded = table[byte];
      if (code < 0x80) {
        encoded = {{static_cast<char>(code)}, 1};
      } else if (code < 0x800) {
        encoded = {{static_cast<char>(0xC0 | code >> 6), static_cast<char>(0x80 | (code & 0x3F))}, 2};
      } else {
        encoded = {{static_cast<char>(0xE0 | code >> 12), static_cast<char>(0x80 | (code >> 6 & 0x3F)),
                    static_cast<char>(0x80 | (code & 0x3F))},
                   3};
      }
    }
  }
  return table;
}();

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
  std::string undefined;
  utf8::append(undefined, fallback);
  std::size_t size = 0;
  for (const auto byte : bytes) {
    const auto encoded = encoded_bytes[byte].size;
    size += encoded != 0 ? encoded : undefined.size();
  }
  std::string text(size, '\0');
  char* out = text.data();
  for (const auto byte : bytes) {
    const auto& encoded = encoded_bytes[byte];
    out = encoded.size != 0 ? std::copy_n(encoded.bytes.begin(), encoded.size, out)
                            : std::copy(undefined.begin(), undefined.end(), out);
  }
  return text;
}

Bytes encode(std::string_view text) {
  Bytes bytes;
  while (!text.empty()) bytes.push_back(from_unicode(utf8::take(text)).value_or('?'));
  return bytes;
}

}  // namespace zov::windows874
