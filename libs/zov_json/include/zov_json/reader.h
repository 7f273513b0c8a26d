// The pull reader: strict JSON, stopping at the first problem with its text, line and column.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "zov_base/result.h"

namespace zov::json {

// Whole numbers that fit 64 bits stay exact; "-0" and all others are floats.
using Number = std::variant<std::uint64_t, std::int64_t, double>;

// Every routine that returns a bool gives false after recording the error.
class Reader {
 public:
  // Walks one array or object: `while (in.next_element(items)) { ... }`, then look at `failed()`.
  struct Items {
    bool first = true;
  };

  // A byte-order mark at the start, which some editors write, is passed over.
  explicit Reader(std::string_view text);

  bool failed() const { return error_.has_value(); }
  const Error& error() const { return *error_; }
  // Nothing but white space may be left.
  bool finish();

  // The first character of the next value; nothing at the end of the text.
  std::optional<char> peek();

  // `expected` completes the message "invalid type: ..., expected ".
  bool null(std::string_view expected);
  bool boolean(bool& value);
  bool number(Number& value, std::string_view expected);
  bool string(std::string& value);
  // Any well-formed value of any depth.
  bool skip();

  bool begin_array(std::string_view expected);
  bool next_element(Items& items);
  // Ends an array whose last wanted element has been read.
  bool end_array();

  bool begin_object(std::string_view expected);
  // Reads the next key; `colon` comes between it and its value.
  bool next_key(Items& items, std::string& key);
  bool colon();
  // Ends an object that may hold only the one member already read.
  bool end_single_member();

  // Fails just past the last character read.
  bool fail(std::string_view message);
  // Fails just past the next character.
  bool fail_at_next(std::string_view message);
  // Reads enough of the next value to name it, and fails.
  bool fail_type(std::string_view expected);
  bool fail_number(const Number& found, std::string_view expected);

  // What `string` says it expected: fields that hold paths change it.
  std::string_view expected_text = "a string";

 private:
  static constexpr int max_open_containers = 127;

  bool open(char bracket, std::string_view expected);
  void close();
  bool separator(Items& items, char closing);
  bool key(std::string& key);
  bool skip_scalar();
  bool literal(std::string_view word);
  bool accept(char c);
  bool digits();
  bool number_text(std::string_view& text);
  bool number_token(Number& value);
  bool string_token(std::string& value);
  bool escape(std::string& value);
  bool hex_escape(char32_t& code);
  bool unicode_escape(std::string& value);

  std::string_view text_;
  std::size_t at_ = 0;
  int open_containers_ = 0;
  std::optional<Error> error_;
};

}  // namespace zov::json
