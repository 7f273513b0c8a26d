/*
 * Packs and unpacks the characters that need several bytes, and searches packed text sixteen
 * starting places at a time. Lead bytes and digits come from separate ranges, which is why the
 * search can compare raw bytes without finding half a character.
 */
#include "search/packed_text.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>

#include "zov_base/utf8.h"

namespace zov::songdb::packed {
namespace {

constexpr int digit_bits = 5;
constexpr int lao_digits = 1;
// Five digits hold 25 bits, more than the 21 that a Unicode code point needs.
constexpr int other_digits = 5;

void append_digits(std::string& text, char32_t value, int count) {
  for (int shift = (count - 1) * digit_bits; shift >= 0; shift -= digit_bits) {
    // No mask is needed: the cast drops the bits above the byte, and digit_byte sets the top three
    // anyway.
    text.push_back(static_cast<char>(digit_byte | (value >> shift)));
  }
}

// Takes a lead byte and its digits; `value` is what the lead byte says.
char32_t take_digits(std::string_view& text, char32_t value, int count) {
  for (const auto digit : text.substr(1, count)) {
    value = value << digit_bits | (static_cast<std::uint8_t>(digit) - digit_byte);
  }
  // The text must still hold every digit of the character, or this would remove more than there
  // is.
  text.remove_prefix(1 + count);
  return value;
}

using Lanes = char __attribute__((vector_size(16)));

Lanes load(const char* bytes) {
  Lanes lanes;
  std::memcpy(&lanes, bytes, sizeof lanes);
  return lanes;
}

// Whether `part` starts at any of the 16 places from `at` on. Only where both its ends fit is the rest read.
bool starts_in_lanes(const char* at, std::string_view part) {
  // Reads up to part.size() + 15 bytes from `at`, which the caller must have. A lane that matches
  // has all its bits set.
  const auto ends_fit = (load(at) == part.front()) & (load(at + part.size() - 1) == part.back());
  const auto halves = std::bit_cast<std::array<std::uint64_t, 2>>(ends_fit);
  if ((halves[0] | halves[1]) == 0) [[likely]]
    return false;
  constexpr std::uint64_t bit_per_lane = 0x0101'0101'0101'0101;
  for (const auto half : halves) {
    for (auto lanes = half & bit_per_lane; lanes != 0; lanes &= lanes - 1) {
      // The lowest set bit divided by 8 is the lane's offset, given little-endian byte order.
      if (std::string_view(at + std::countr_zero(lanes) / 8, part.size()) == part) return true;
    }
    at += sizeof half;
  }
  return false;
}

}  // namespace

void append_long(std::string& text, char32_t code) {
  if (is_lao(code)) {
    // U+0EAA lies 2A into the block: the lead byte carries the 1 and the digit the 0A, giving DD
    // EA.
    text.push_back(static_cast<char>(lao_byte + ((code - lao_start) >> digit_bits)));
    append_digits(text, code, lao_digits);
  } else {
    text.push_back(static_cast<char>(other_byte));
    append_digits(text, code, other_digits);
  }
}

char32_t take_long(std::string_view& text) {
  const auto lead = static_cast<std::uint8_t>(text.front());
  if (lead == other_byte) return take_digits(text, 0, other_digits);
  return lao_start + take_digits(text, lead - lao_byte, lao_digits);
}

std::string pack(std::string_view utf8_text) {
  std::string text;
  while (!utf8_text.empty()) append(text, utf8::take(utf8_text));
  return text;
}

std::u32string unpack(std::string_view text) {
  std::u32string codes;
  while (!text.empty()) codes.push_back(take(text));
  return codes;
}

bool contains(std::string_view text, std::string_view part) {
  const auto reach = sizeof(Lanes) + part.size() - 1;
  // An empty part is found in any text by this way out.
  if (part.size() < 2 || text.size() < reach) return text.find(part) != text.npos;
  const auto last = text.size() - reach;
  for (std::size_t at = 0;; at += sizeof(Lanes)) {
    // The last window is pulled back to end with the text and may overlap the one before. With 40
    // bytes and a part of 4, windows start at 0, 16 and 21, covering starts 0 to 36.
    if (starts_in_lanes(text.data() + std::min(at, last), part)) return true;
    if (at >= last) return false;
  }
}

bool contains_all(std::string_view text, std::span<const std::string> parts) {
  return std::ranges::all_of(parts, [&](std::string_view part) { return contains(text, part); });
}

}  // namespace zov::songdb::packed
