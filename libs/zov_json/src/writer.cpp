/*
 * Builds JSON text in a single string. Each key, value and opening bracket starts in token(),
 * which puts in the comma and line break that the state calls for. One flag for the innermost
 * container is enough, without a stack, because a container that closes is itself an item of its
 * parent. Calls are not checked: the caller has to balance the brackets and give a key before each
 * member's value.
 */
#include "zov_json/writer.h"

#include <fmt/core.h>

#include <algorithm>
#include <charconv>

#include "zov_base/numeric.h"
#include "zov_base/utf8.h"

namespace zov::json {
namespace {

// The decimal exponents between which a float is written without one.
struct FixedRange {
  int lowest;
  int highest;
};

// Takes the digits without a point, and the power of ten of the first one. With `125`, an exponent
// of 1 gives `12.5`, 2 gives `125.0` and -3 gives `0.00125`.
std::string place_point(std::string digits, int exponent, FixedRange fixed) {
  const auto count = static_cast<int>(digits.size());
  // Both limits still belong to the fixed form. Beyond them the point follows the first digit, and
  // the exponent has its sign: `15` with 16 gives `1.5e+16`.
  if (exponent < fixed.lowest || exponent > fixed.highest) {
    if (count > 1) digits.insert(1, ".");
    return fmt::format("{}e{:+}", digits, exponent);
  }
  if (exponent < 0) return "0." + std::string(-exponent - 1, '0') + digits;
  if (exponent >= count - 1) return digits + std::string(exponent - count + 1, '0') + ".0";
  return digits.insert(exponent + 1, ".");
}

// std::to_chars picks the shortest digits for the type it is given, so a float must not be widened
// to double on the way here.
template <class Float>
std::string float_text(Float value, FixedRange fixed) {
  if (!std::isfinite(value)) return "null";
  char buffer[32];
  const auto end =
      std::to_chars(buffer, std::end(buffer), std::abs(value), std::chars_format::scientific).ptr;
  const std::string_view shortest(buffer, end);  // such as "1.25e+02"
  const auto e = shortest.find('e');
  std::string digits(shortest.substr(0, e));
  std::erase(digits, '.');
  const int exponent = parse_number<int>(shortest.substr(e + 1)).value_or(0);
  // The sign is taken from its bit, as a comparison with zero would lose that of -0.0.
  return (std::signbit(value) ? "-" : "") + place_point(std::move(digits), exponent, fixed);
}

void append_escaped(std::string& out, std::string_view text) {
  constexpr std::string_view named = "\"\\\b\t\n\f\r";
  constexpr std::string_view letters = "\"\\btnfr";
  const auto needs_escape = [](unsigned char c) { return c == '"' || c == '\\' || c < 0x20; };
  while (true) {
    const std::size_t run = std::ranges::find_if(text, needs_escape) - text.begin();
    out.append(text.substr(0, run));
    if (run == text.size()) return;
    const auto index = named.find(text[run]);
    out += index == named.npos ? fmt::format("\\u{:04x}", int{text[run]}) : std::string{'\\', letters[index]};
    text.remove_prefix(run + 1);
  }
}

// Integers in decimal, through a scratch area on the stack.
template <class Integer>
void append_integer(std::string& out, Integer value) {
  // The longest 64-bit integers take 20 characters, the minus sign of the lowest included.
  char digits[24];
  out.append(digits, std::to_chars(digits, std::end(digits), value).ptr);
}

}  // namespace

Writer::Writer(Layout layout) : layout_(layout) {
  constexpr std::size_t first_room = 128;
  out_.reserve(first_room);
}

void Writer::null() {
  token("null");
}

void Writer::boolean(bool value) {
  token(value ? "true" : "false");
}

void Writer::integer(std::int64_t value) {
  // An empty token writes just the comma and line break due; the digits are then appended
  // directly.
  token({});
  append_integer(out_, value);
}

void Writer::unsigned_integer(std::uint64_t value) {
  token({});
  append_integer(out_, value);
}

// The limits differ by type: 1e-6 is written as `0.000001` from a float but as `1e-6` from a
// double.
void Writer::number(float value) {
  token(float_text(value, {.lowest = -6, .highest = 12}));
}

void Writer::number(double value) {
  token(float_text(value, {.lowest = -5, .highest = 15}));
}

void Writer::string(std::string_view value) {
  token("\"");
  if (utf8::is_valid(value)) {
    append_escaped(out_, value);
  } else {
    append_escaped(out_, utf8::lossy(value));
  }
  out_ += '"';
}

// The name goes through string() for its comma and escapes. The flag is set afterwards, since
// token() would clear it.
void Writer::key(std::string_view name) {
  string(name);
  out_ += layout_ == Layout::pretty ? ": " : ":";
  after_key_ = true;
}

// Starts a key or a value, after whatever must separate it from the one before.
void Writer::token(std::string_view text) {
  // The exchange stands first so that the flag is cleared at any depth. A value after its key
  // needs neither comma nor line break.
  if (!std::exchange(after_key_, false) && depth_ > 0) {
    if (has_items_) out_ += ',';
    break_line();
  }
  has_items_ = true;
  out_ += text;
}

// The bracket is an item of the outer container, so token() has to run before the depth and the
// flag change to those of the new one.
void Writer::open(char bracket) {
  token({&bracket, 1});
  ++depth_;
  has_items_ = false;
}

// The depth drops first, so that the bracket lines up with the line that opened it. An empty
// container gets no line break and stays `[]` or `{}`.
void Writer::close(char bracket) {
  --depth_;
  if (has_items_) break_line();
  out_ += bracket;
  has_items_ = true;
}

void Writer::break_line() {
  if (layout_ == Layout::pretty) out_.append("\n").append(2 * depth_, ' ');
}

}  // namespace zov::json
