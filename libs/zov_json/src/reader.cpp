// The reader's structure: values, containers and errors. Strings and numbers are in tokens.cpp.
#include "zov_json/reader.h"

#include <algorithm>

#include "zov_base/text.h"
#include "zov_json/writer.h"

namespace zov::json {
namespace {

constexpr std::string_view end_in_value = "EOF while parsing a value";
constexpr std::string_view end_in_list = "EOF while parsing a list";
constexpr std::string_view end_in_object = "EOF while parsing an object";

// An absent character gives false before `*c` is read, so the result of peek() can be passed in
// directly.
bool starts_number(std::optional<char> c) {
  return c && (c == '-' || is_ascii_digit(*c));
}

// The double goes through a Writer so that the message shows it as this library writes it: `-0` is
// held as a double and appears as `-0.0`.
std::string phrase(const Number& number) {
  if (const auto* whole = std::get_if<std::uint64_t>(&number)) return fmt::format("integer `{}`", *whole);
  if (const auto* whole = std::get_if<std::int64_t>(&number)) return fmt::format("integer `{}`", *whole);
  Writer out;
  out.number(std::get<double>(number));
  return fmt::format("floating point `{}`", out.take());
}

// The Writer adds the quotes and escapes control characters, which keeps the message on one line
// whatever the text holds.
std::string phrase(std::string_view text) {
  Writer out;
  out.string(text);
  return "string " + out.take();
}

constexpr std::string_view byte_order_mark = "\xEF\xBB\xBF";

}  // namespace

// One mark at most is dropped, and positions count from after it. Text of nothing but a mark fails
// at column 0, and a second mark is refused as "expected value" at column 1.
Reader::Reader(std::string_view text) : text_(text) {
  if (text_.starts_with(byte_order_mark)) text_.remove_prefix(byte_order_mark.size());
}

// Moves at_ past white space, so a call changes where a later error is placed. find_first_not_of
// gives npos when only white space is left; the min turns that into the size, which keeps at_
// within the text.
std::optional<char> Reader::peek() {
  at_ = std::min(text_.find_first_not_of(" \t\n\r", at_), text_.size());
  if (at_ == text_.size()) return std::nullopt;
  return text_[at_];
}

bool Reader::finish() {
  return !peek() || fail_at_next("trailing characters");
}

bool Reader::null(std::string_view expected) {
  return peek() == 'n' ? literal("null") : fail_type(expected);
}

// The value is set from the first letter, before the rest of the word is checked, so a failed read
// may still have changed it.
bool Reader::boolean(bool& value) {
  const auto first = peek();
  if (first != 't' && first != 'f') return fail_type("a boolean");
  value = first == 't';
  return literal(value ? "true" : "false");
}

bool Reader::number(Number& value, std::string_view expected) {
  return starts_number(peek()) ? number_token(value) : fail_type(expected);
}

bool Reader::string(std::string& value) {
  return peek() == '"' ? string_token(value) : fail_type(expected_text);
}

// Numbers are checked for their grammar alone, so a skipped `1e999` passes where number_token()
// would call it out of range. Strings are decoded in full, and a bad escape fails here too.
bool Reader::skip_scalar() {
  const auto first = peek();
  std::string text;
  std::string_view digits;
  if (!first) return fail(end_in_value);
  if (starts_number(first)) return number_text(digits);
  switch (*first) {
    case 'n': return literal("null");
    case 't': return literal("true");
    case 'f': return literal("false");
    case '"': return string_token(text);
    default: return fail_at_next("expected value");
  }
}

// Keeps its own stack of brackets, so that no depth can overflow the thread's.
bool Reader::skip() {
  // One closing bracket for each container still open, the innermost last. For `[1,{}]` it grows
  // to `]`, then `]}`, and the loop ends once both are popped.
  std::string closings;
  std::string ignored_key;
  do {
    const auto first = peek();
    // `first` is true just after an opening bracket, where no comma is due. separator() clears it,
    // so once an inner container is closed the outer one asks for a comma again.
    Items items{.first = first == '[' || first == '{'};
    if (items.first) {
      closings.push_back(first == '[' ? ']' : '}');
      ++at_;
    } else if (!skip_scalar()) {
      return false;
    }
    // Closes every container that ends after this value, as in `1]}]`, and stops where a further
    // item follows.
    while (!closings.empty() && !separator(items, closings.back())) {
      if (failed()) return false;
      ++at_;
      closings.pop_back();
    }
    // In an object the next round reads a value, so its key and colon are taken here. This also
    // holds for the first member, just after the brace.
    if (closings.ends_with('}') && !(key(ignored_key) && colon())) return false;
  } while (!closings.empty());
  return true;
}

// The count covers containers open at the same time, not all those met, since close() gives each
// one back.
bool Reader::open(char bracket, std::string_view expected) {
  if (peek() != bracket) return fail_type(expected);
  if (open_containers_ == max_open_containers) return fail_at_next("recursion limit exceeded");
  ++open_containers_;
  ++at_;
  return true;
}

// Steps over the bracket without looking at it; callers have already seen it through peek().
void Reader::close() {
  --open_containers_;
  ++at_;
}

// True before a further item. False on failure, and before the closing bracket, which is left unread.
bool Reader::separator(Items& items, char closing) {
  const bool first = std::exchange(items.first, false);
  const auto next = peek();
  if (!next) return fail(closing == ']' ? end_in_list : end_in_object);
  if (next == closing) return false;
  // Directly after the opening bracket any other character counts as the start of an item. In `[,`
  // it is the reading of the item that fails.
  if (first) return true;
  if (!accept(',')) return fail_at_next(closing == ']' ? "expected `,` or `]`" : "expected `,` or `}`");
  if (!peek()) return fail(end_in_value);
  return peek() != closing || fail_at_next("trailing comma");
}

bool Reader::begin_array(std::string_view expected) {
  return open('[', expected);
}

// False means either the end of the array, whose bracket is now read, or a failure. Callers tell
// the two apart with failed().
bool Reader::next_element(Items& items) {
  if (separator(items, ']')) return true;
  if (!failed()) close();
  return false;
}

// For a caller that wants no more elements and has not yet met the bracket. After three elements,
// `,]` is a trailing comma, while `,4]` counts as trailing characters.
bool Reader::end_array() {
  if (!peek()) return fail(end_in_list);
  if (peek() == ']') {
    close();
    return true;
  }
  return fail_at_next(accept(',') && peek() == ']' ? "trailing comma" : "trailing characters");
}

bool Reader::begin_object(std::string_view expected) {
  return open('{', expected);
}

bool Reader::key(std::string& key) {
  return peek() == '"' ? string_token(key) : fail_at_next("key must be a string");
}

bool Reader::next_key(Items& items, std::string& name) {
  if (separator(items, '}')) return key(name);
  if (!failed()) close();
  return false;
}

bool Reader::colon() {
  if (!peek()) return fail(end_in_object);
  return accept(':') || fail_at_next("expected `:`");
}

bool Reader::end_single_member() {
  if (!peek()) return fail(end_in_object);
  if (peek() != '}') return fail_at_next("expected value");
  close();
  return true;
}

// The first error stays: later calls change nothing, so callers may add a failure of their own
// without checking for an earlier one. The column is the number of bytes read since the last line
// break. The result is false throughout, to be returned directly.
bool Reader::fail(std::string_view message) {
  if (failed()) return false;
  const auto read = text_.substr(0, at_);
  const auto line = 1 + std::ranges::count(read, '\n');
  const auto line_start = read.rfind('\n') + 1;  // 0 on the first line
  error_ = Error{fmt::format("{} at line {} column {}", message, line, at_ - line_start)};
  return false;
}

// Steps over the offending character first, so that the column counts it; at the end of the text
// there is nothing to step over.
bool Reader::fail_at_next(std::string_view message) {
  at_ = std::min(at_ + 1, text_.size());
  return fail(message);
}

// Reads the scalar found in order to quote it, so the place named lies after it: `null` for a
// record fails at column 4. If that scalar is itself malformed, its own error is reported instead.
bool Reader::fail_type(std::string_view expected) {
  const auto found = [&](std::string_view what) {
    return fail(fmt::format("invalid type: {}, expected {}", what, expected));
  };
  const auto first = peek();
  Number number;
  std::string text;
  if (!first) return fail(end_in_value);
  if (starts_number(first)) return number_token(number) && found(phrase(number));
  switch (*first) {
    case 'n': return literal("null") && found("null");
    case 't': return literal("true") && found("boolean `true`");
    case 'f': return literal("false") && found("boolean `false`");
    case '"': return string_token(text) && found(phrase(text));
    case '[': return found("sequence");  // told just before the bracket, which is not read
    case '{': return found("map");
    default: return fail_at_next("expected value");
  }
}

// A double is the wrong type for an integer, while a whole number out of range is a wrong value:
// for u8, `256` gives "invalid value" and `-0` gives "invalid type".
bool Reader::fail_number(const Number& found, std::string_view expected) {
  const auto* problem = std::holds_alternative<double>(found) ? "type" : "value";
  return fail(fmt::format("invalid {}: {}, expected {}", problem, phrase(found), expected));
}

}  // namespace zov::json
