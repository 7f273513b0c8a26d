// Names a widget, a window or a remembered value from one frame to the next.
#pragma once

#include <concepts>
#include <cstdint>
#include <string_view>
#include <type_traits>

namespace zov::gui {

class Id {
 public:
  constexpr Id() = default;  // names nothing

  template <std::convertible_to<std::string_view> Text>
  constexpr Id(const Text& name) : value_(hash(name)) {}  // NOLINT: a text stands wherever an id is asked for

  constexpr Id with(Id child) const { return combined(child.value_); }
  template <class Number>
    requires(std::is_integral_v<Number> || std::is_enum_v<Number>)
  constexpr Id with(Number index) const {
    return combined(static_cast<std::uint64_t>(index));
  }

  static constexpr Id from_value(std::uint64_t value) {
    Id id;
    id.value_ = value;
    return id;
  }
  constexpr std::uint64_t value() const { return value_; }
  constexpr explicit operator bool() const { return value_ != 0; }
  constexpr auto operator<=>(const Id&) const = default;

  struct Hash {
    std::size_t operator()(Id id) const { return id.value_; }
  };

 private:
  // FNV-1a.
  static constexpr std::uint64_t hash(std::string_view name) {
    std::uint64_t sum = 0xcbf29ce484222325;
    for (const char c : name) sum = (sum ^ static_cast<unsigned char>(c)) * 0x100000001b3;
    return sum;
  }

  // The SplitMix64 step, which spreads neighbouring indices far apart.
  constexpr Id combined(std::uint64_t key) const {
    std::uint64_t x = value_ + (key + 1) * 0x9e3779b97f4a7c15;
    x = (x ^ x >> 30) * 0xbf58476d1ce4e5b9;
    x = (x ^ x >> 27) * 0x94d049bb133111eb;
    return from_value(x ^ x >> 31);
  }

  std::uint64_t value_ = 0;
};

}  // namespace zov::gui
