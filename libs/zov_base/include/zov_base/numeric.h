// Conversions that are defined for every input: saturating casts, NaN-proof clamps, numbers from text.
#pragma once

#include <charconv>
#include <cmath>
#include <concepts>
#include <limits>
#include <optional>
#include <string_view>
#include <utility>

namespace zov {

// Truncates towards zero and stops at the ends of `To`. NaN gives 0.
template <std::integral To, std::floating_point From>
constexpr To saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::isnan(value)) return 0;
  if (value <= static_cast<From>(Limits::min())) return Limits::min();
  if (value >= static_cast<From>(Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

template <std::integral To, std::integral From>
constexpr To saturate(From value) {
  using Limits = std::numeric_limits<To>;
  if (std::cmp_less(value, Limits::min())) return Limits::min();
  if (std::cmp_greater(value, Limits::max())) return Limits::max();
  return static_cast<To>(value);
}

// Rounds halves away from zero, then saturates.
template <std::integral To, std::floating_point From>
To round_to(From value) {
  return saturate<To>(std::round(value));
}

// Like std::clamp, but NaN gives `low`.
template <std::floating_point T>
constexpr T bounded(T value, std::type_identity_t<T> low, std::type_identity_t<T> high) {
  return value > high ? high : value >= low ? value : low;
}

template <std::floating_point T>
T finite_or(T value, std::type_identity_t<T> fallback) {
  return std::isfinite(value) ? value : fallback;
}

// The remainder with the sign of the divisor: wrap(-1, 12) is 11.
template <std::integral T>
constexpr T wrap(T value, std::type_identity_t<T> modulus) {
  return (value % modulus + modulus) % modulus;
}

inline float db_to_gain(float db) {
  return std::pow(10.0f, db / 20.0f);
}

inline float gain_to_db(float gain) {
  return 20.0f * std::log10(gain);
}

// The whole text as a decimal number, whatever the locale. A leading "+" is allowed, spaces are not.
template <class T>
std::optional<T> parse_number(std::string_view text) {
  if (text.starts_with('+') && !text.starts_with("+-")) text.remove_prefix(1);
  T value{};
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
  return value;
}

}  // namespace zov
