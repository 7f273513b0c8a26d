/*
 * Pairs a read and a write function for booleans, integers, floating-point numbers and strings.
 * Integers share one template that refuses whatever the type cannot hold exactly, while floats
 * share another that converts any number. Both name the wanted type in their errors through
 * type_name().
 */
#include <climits>

#include "zov_base/numeric.h"
#include "zov_json/json.h"

namespace zov::json {
namespace {

// Built from the type's properties once and then kept: std::uint8_t is unsigned with 1 byte of 8
// bits, so its name is `u8`; float gives `f32`.
template <class T>
const std::string& type_name() {
  constexpr char kind = std::is_floating_point_v<T> ? 'f' : std::is_signed_v<T> ? 'i' : 'u';
  static const std::string name = kind + std::to_string(sizeof(T) * CHAR_BIT);
  return name;
}

// A double is refused whatever its value. The target is assigned before the range check, so a
// failed read leaves it changed: 256 read as u8 fails and leaves 0.
template <class T>
bool read_integer(Reader& in, T& value) {
  Number number;
  if (!in.number(number, type_name<T>())) return false;
  const auto take = [&](auto found) {
    // std::in_range takes integers alone, so the branch must be dropped at compile time when a
    // double is held.
    if constexpr (std::is_integral_v<decltype(found)>) {
      value = static_cast<T>(found);
      return std::in_range<T>(found);
    }
    return false;
  };
  return std::visit(take, number) || in.fail_number(number, type_name<T>());
}

template <class T>
void write_integer(Writer& out, const T& value) {
  if constexpr (std::is_signed_v<T>) {
    out.integer(value);
  } else {
    out.unsigned_integer(value);
  }
}

template <class T>
Form<T> integer_form() {
  return {read_integer<T>, write_integer<T>};
}

// Whole numbers are converted too, and may be rounded. A number that fits a double but not T does
// not fail: `1e39` read as float becomes infinity. On writing, a value that is not finite becomes
// 0.
template <class T>
Form<T> float_form() {
  return {[](Reader& in, T& value) {
            Number number;
            if (!in.number(number, type_name<T>())) return false;
            value = std::visit([](auto found) { return static_cast<T>(found); }, number);
            return true;
          },
          [](Writer& out, const T& value) { out.number(finite_or(value, 0)); }};
}

}  // namespace

Form<bool> json_form(Of<bool>) {
  return {[](Reader& in, bool& value) { return in.boolean(value); },
          [](Writer& out, const bool& value) { out.boolean(value); }};
}

Form<std::uint8_t> json_form(Of<std::uint8_t>) {
  return integer_form<std::uint8_t>();
}

Form<std::uint16_t> json_form(Of<std::uint16_t>) {
  return integer_form<std::uint16_t>();
}

Form<std::uint32_t> json_form(Of<std::uint32_t>) {
  return integer_form<std::uint32_t>();
}

Form<std::uint64_t> json_form(Of<std::uint64_t>) {
  return integer_form<std::uint64_t>();
}

Form<std::int32_t> json_form(Of<std::int32_t>) {
  return integer_form<std::int32_t>();
}

Form<std::int64_t> json_form(Of<std::int64_t>) {
  return integer_form<std::int64_t>();
}

Form<float> json_form(Of<float>) {
  return float_form<float>();
}

Form<double> json_form(Of<double>) {
  return float_form<double>();
}

Form<std::string> json_form(Of<std::string>) {
  return {[](Reader& in, std::string& value) { return in.string(value); },
          [](Writer& out, const std::string& value) { out.string(value); }};
}

}  // namespace zov::json
