/*
 * Classifies code points through ICU's property lookups, and maps case, trims and splits UTF-8
 * text. Trimming and splitting walk the text by decoded characters and return views into the
 * caller's bytes, so those bytes must outlive the result. Case mapping returns a new string, by a
 * short path for pure ASCII and through ICU otherwise.
 */
#include "zov_base/unicode.h"

#include <algorithm>

#include <unicode/ucasemap.h>
#include <unicode/uchar.h>

#include "zov_base/panic.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"

namespace zov {
namespace {

bool is_ascii(std::string_view text) {
  return std::ranges::all_of(text, [](char c) { return static_cast<unsigned char>(c) < 0x80; });
}

// The first try gives ICU a buffer as long as the input. If the result is longer, ICU reports the
// length it needs, the resize takes that length, and the second try fits: "ΐ" is 2 bytes, its
// upper case 6.
std::string map_case(std::string_view text, decltype(&ucasemap_utf8ToLower) mapping) {
  // Never closed: a worker may still be mapping while the program exits.
  static const UCaseMap* const root_locale = [] {
    UErrorCode status = U_ZERO_ERROR;
    return ucasemap_open("", 0, &status);
  }();

  std::string mapped(text.size(), '\0');
  while (!text.empty()) {
    // Reset on each turn, since ICU functions return at once when handed a failure status.
    UErrorCode status = U_ZERO_ERROR;
    mapped.resize(mapping(root_locale, mapped.data(), static_cast<int32_t>(mapped.size()), text.data(),
                          static_cast<int32_t>(text.size()), &status));
    if (U_SUCCESS(status)) break;
    ensure(status == U_BUFFER_OVERFLOW_ERROR, "case mapping failed");
  }
  return mapped;
}

// The length in bytes of the leading run that is, or is not, white space.
std::size_t leading_run(std::string_view text, bool white) {
  std::size_t at = 0;
  while (at < text.size()) {
    const auto next = utf8::decode_first(text.substr(at));
    if (is_whitespace(next.code) != white) break;
    at += next.length;
  }
  return at;
}

}  // namespace

bool is_whitespace(char32_t code) {
  return u_isUWhiteSpace(code);
}

bool is_alphabetic(char32_t code) {
  return u_isUAlphabetic(code);
}

bool is_numeric(char32_t code) {
  // The mask joins decimal digits, letter numbers and other numbers, so Ⅷ and ½ count as well as
  // 7.
  return (U_GET_GC_MASK(code) & U_GC_N_MASK) != 0;
}

bool is_alphanumeric(char32_t code) {
  return is_alphabetic(code) || is_numeric(code);
}

bool is_control(char32_t code) {
  return u_charType(code) == U_CONTROL_CHAR;
}

bool is_uppercase(char32_t code) {
  return u_isUUppercase(code);
}

bool is_lowercase(char32_t code) {
  return u_isULowercase(code);
}

// ASCII maps to ASCII alone in every case mapping of the root locale, without the tables.
std::string to_lower(std::string_view text) {
  if (is_ascii(text)) return ascii_lower(text);
  return map_case(text, ucasemap_utf8ToLower);
}

std::string to_upper(std::string_view text) {
  if (is_ascii(text)) return ascii_upper(text);
  return map_case(text, ucasemap_utf8ToUpper);
}

std::string_view trim_start(std::string_view text) {
  return text.substr(leading_run(text, true));
}

std::string_view trim_end(std::string_view text) {
  while (!text.empty()) {
    auto start = text.size() - 1;
    while (start > 0 && utf8::is_continuation(text[start])) --start;
    const auto last = utf8::decode_first(text.substr(start));
    // The character must reach the end of the text. In " \x80" the step back lands on the space,
    // whose length of 1 stops short of 2; cutting there would drop the stray byte too.
    if (!is_whitespace(last.code) || start + last.length != text.size()) break;
    text = text.substr(0, start);
  }
  return text;
}

std::string_view trim(std::string_view text) {
  return trim_end(trim_start(text));
}

std::vector<std::string_view> split_whitespace(std::string_view text) {
  std::vector<std::string_view> words;
  // After trimming, the text starts with a character that is not white, so each word has at least
  // one byte and the loop moves on.
  for (text = trim_start(text); !text.empty(); text = trim_start(text.substr(words.back().size()))) {
    words.push_back(text.substr(0, leading_run(text, false)));
  }
  return words;
}

}  // namespace zov
