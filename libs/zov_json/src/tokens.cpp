// The reader's tokens: literals, numbers and strings.
#include <algorithm>

#include "zov_base/numeric.h"
#include "zov_base/text.h"
#include "zov_base/utf8.h"
#include "zov_json/reader.h"

namespace zov::json {
namespace {

constexpr std::string_view end_in_string = "EOF while parsing a string";

bool is_leading_surrogate(char32_t code) {
  return code >= 0xD800 && code <= 0xDBFF;
}

bool is_trailing_surrogate(char32_t code) {
  return code >= 0xDC00 && code <= 0xDFFF;
}

// Of a number that no double can hold: whether it is too small rather than too large.
bool is_below_one(std::string_view number) {
  // Finds the place of the first digit other than zero relative to the decimal point, then adds
  // the exponent. For `1e-400` that is 1 - 0 - 400 = -399, so the number is below one. A minus
  // sign shifts both places alike and cancels out.
  const auto mantissa = number.substr(0, number.find_first_of("eE"));
  const auto point = static_cast<double>(std::min(mantissa.find('.'), mantissa.size()));
  const auto leading_digit = static_cast<double>(mantissa.find_first_of("123456789"));
  const auto exponent = number.substr(std::min(mantissa.size() + 1, number.size()));
  // Stands in for an exponent that parse_number() gives no value for, so that its sign still
  // decides.
  const double endless = exponent.starts_with('-') ? -HUGE_VAL : HUGE_VAL;
  return point - leading_digit + (exponent.empty() ? 0 : parse_number<double>(exponent).value_or(endless)) <=
         0;
}

}  // namespace

// Skips no white space, unlike peek(), and so can be used inside a token.
bool Reader::accept(char c) {
  if (at_ == text_.size() || text_[at_] != c) return false;
  ++at_;
  return true;
}

// What follows the word is not looked at: `nullx` is read as null, and the `x` is refused by
// whatever reads next.
bool Reader::literal(std::string_view word) {
  for (const char c : word) {
    if (at_ == text_.size()) return fail("EOF while parsing a value");
    if (!accept(c)) return fail_at_next("expected ident");
  }
  return true;
}

bool Reader::digits() {
  const auto start = at_;
  while (at_ < text_.size() && is_ascii_digit(text_[at_])) ++at_;
  return at_ > start;
}

// Checks the grammar and hands out a view into the input, without a copy and without converting
// it.
bool Reader::number_text(std::string_view& text) {
  const auto start = at_;
  accept('-');
  // A leading zero has to stand alone before the point or exponent, so `01` is invalid while `0.1`
  // and `0e1` pass.
  bool valid = accept('0') ? at_ == text_.size() || !is_ascii_digit(text_[at_]) : digits();
  if (valid && accept('.')) valid = digits();
  if (valid && (accept('e') || accept('E'))) {
    if (!accept('+')) accept('-');
    valid = digits();
  }
  text = text_.substr(start, at_ - start);
  return valid || fail_at_next("invalid number");
}

// The order of attempts decides the type held: unsigned first, then signed for negatives, and a
// double for the rest. `18446744073709551616` is one too large for 64 bits and becomes a double.
bool Reader::number_token(Number& value) {
  std::string_view text;
  if (!number_text(text)) return false;
  if (const auto whole = parse_number<std::uint64_t>(text)) {
    // Zero is left out so that `-0` goes on to the double, which can keep its sign.
    value = *whole;
  } else if (const auto negative = parse_number<std::int64_t>(text); negative && *negative != 0) {
    value = *negative;
  } else if (const auto real = parse_number<double>(text)) {
    // Too small for a double is not an error and gives a zero of the same sign; too large is one.
    value = *real;
  } else if (is_below_one(text)) {
    value = text.starts_with('-') ? -0.0 : 0.0;
  } else {
    return fail("number out of range");
  }
  return true;
}

// Expects at_ to be on the opening quote. Stretches without quotes, escapes or control characters
// are copied whole. UTF-8 is checked once, on the decoded text, when the closing quote is met.
bool Reader::string_token(std::string& value) {
  // The unsigned parameter matters: as a signed char, a byte from 0x80 up would be negative and be
  // taken for a control character.
  const auto ends_run = [](unsigned char c) { return c == '"' || c == '\\' || c < 0x20; };
  value.clear();
  ++at_;
  while (true) {
    const auto rest = text_.substr(at_);
    const auto run = rest.substr(0, std::ranges::find_if(rest, ends_run) - rest.begin());
    value.append(run);
    at_ += run.size();
    // Tested before the quote and the backslash, as accept() also fails at the end and the text
    // would be blamed on a control character.
    if (at_ == text_.size()) return fail(end_in_string);
    if (accept('"')) return utf8::is_valid(value) || fail("invalid unicode code point");
    if (!accept('\\'))
      return fail_at_next("control character (\\u0000-\\u001F) found while parsing a string");
    if (!escape(value)) return false;
  }
}

bool Reader::escape(std::string& value) {
  // The two strings run in parallel: the letter at an index stands for the character at the same
  // index in `meanings`.
  constexpr std::string_view letters = "\"\\/bfnrt";
  constexpr std::string_view meanings = "\"\\/\b\f\n\r\t";
  if (at_ == text_.size()) return fail(end_in_string);
  if (accept('u')) return unicode_escape(value);
  // Steps over the letter before judging it, so the column of an error includes it.
  const auto index = letters.find(text_[at_++]);
  if (index == letters.npos) return fail("invalid escape");
  value.push_back(meanings[index]);
  return true;
}

bool Reader::hex_escape(char32_t& code) {
  constexpr std::string_view hex_digits = "0123456789abcdef";
  code = 0;
  for (int i = 0; i < 4; ++i) {
    if (at_ == text_.size()) return fail(end_in_string);
    const auto digit = hex_digits.find(ascii_lower(text_[at_++]));
    if (digit == hex_digits.npos) return fail("invalid escape");
    // Each digit adds four bits at the low end: `0E01` becomes 0x0E01.
    code = code << 4 | static_cast<char32_t>(digit);
  }
  return true;
}

// A code point above 0xFFFF comes as two escapes in a row. A trailing half on its own, or a
// leading half without its partner, is refused.
bool Reader::unicode_escape(std::string& value) {
  constexpr std::string_view lone_surrogate = "lone leading surrogate in hex escape";
  char32_t code = 0;
  if (!hex_escape(code)) return false;
  if (is_trailing_surrogate(code)) return fail(lone_surrogate);
  if (is_leading_surrogate(code)) {
    if (!accept('\\') || !accept('u')) {
      return fail_at_next(at_ == text_.size() ? end_in_string : "unexpected end of hex escape");
    }
    char32_t trailing = 0;
    if (!hex_escape(trailing)) return false;
    if (!is_trailing_surrogate(trailing)) return fail(lone_surrogate);
    code = 0x10000 + ((code & 0x3FF) << 10 | (trailing & 0x3FF));
  }
  utf8::append(value, code);
  return true;
}

}  // namespace zov::json
