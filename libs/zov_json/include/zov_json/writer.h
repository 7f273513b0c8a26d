// The one JSON writer, in its pretty and compact layouts. It cannot fail.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>

#include "zov_json/form.h"

namespace zov::json {

enum class Layout { compact, pretty };

class Writer {
 public:
  explicit Writer(Layout layout = Layout::compact);

  void null();
  void boolean(bool value);
  void integer(std::int64_t value);
  void unsigned_integer(std::uint64_t value);
  // The shortest digits that read back at the float's own width; null when it is not finite.
  void number(float value);
  void number(double value);
  // Bytes that are not UTF-8 become U+FFFD.
  void string(std::string_view value);

  void begin_array() { open('['); }
  void end_array() { close(']'); }
  void begin_object() { open('{'); }
  void key(std::string_view name);
  void end_object() { close('}'); }

  template <class T>
  void member(std::string_view name, const T& value) {
    key(name);
    write_value(*this, value);
  }

  std::string take() { return std::exchange(out_, {}); }

 private:
  void token(std::string_view text);
  void open(char bracket);
  void close(char bracket);
  void break_line();

  Layout layout_;
  std::string out_;
  int depth_ = 0;
  bool has_items_ = false;  // of the innermost open container
  bool after_key_ = false;
};

}  // namespace zov::json
