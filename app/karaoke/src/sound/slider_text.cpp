/*
 * Turns slider values into short texts and typed texts back into stored values. `slider_parse`
 * lets `slider_parse_number` find the bare number, then divides it by the factor that the row's
 * text was multiplied by. Texts without a number, such as "C" or the minus infinity sign, read
 * back as nothing.
 */
#include "sound/slider_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "zov_base/numeric.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

bool ends_a_number(char c) {
  return (c >= '0' && c <= '9') || c == '-' || c == '.';
}

constexpr std::string_view unicode_minus = "\u2212";

}  // namespace

std::string slider_format_ms(float seconds) {
  return fmt::format("{:.0f} ms", seconds * 1000);
}

std::string slider_format_pan(float pan) {
  // Small offsets count as the centre: 0.015 shows "C", while 0.02 shows "R2".
  if (std::abs(pan) < 0.02f) return "C";
  return pan < 0 ? fmt::format("L{:.0f}", -pan * 100) : fmt::format("R{:.0f}", pan * 100);
}

std::string slider_format_gate(float db) {
  if (db <= -79) return std::string(tr("ปิด", "off"));  // where the gate itself is off
  return fmt::format("{:.0f} dB", db);
}

std::string slider_format_speed(float speed) {
  if (speed < 0.15f) return std::string(tr("ทันที"));
  if (speed > 0.7f) return std::string(tr("ช้า"));
  return fmt::format("{:.0f}%", speed * 100);
}

std::string slider_format_db(float db) {
  return fmt::format("{:+.1f} dB", db);
}

std::string slider_format_percent(float fraction) {
  return fmt::format("{:.0f}%", fraction * 100);
}

std::string slider_format_db_or_off(float db) {
  if (db <= -60) return "\u2212\u221E";
  return fmt::format("{:+.1f} dB", db);
}

std::string slider_format_pan64(float pan) {
  // Rounded before the side is chosen, so a tiny offset such as -0.005 (-0.32 of a 64th) shows "C"
  // and not "L0". -0.5 shows "L32".
  const auto k = round_to<long>(static_cast<double>(pan) * 64);
  if (k == 0) return "C";
  return k < 0 ? fmt::format("L{}", -k) : fmt::format("R{}", k);
}

std::optional<double> slider_parse_number(std::string_view text) {
  text = trim(text);
  double sign = 1;
  // The side is applied as a factor at the end, so "L50" gives -50 and "L-50" gives 50.
  if (!text.empty() && (text.front() == 'L' || text.front() == 'l')) {
    sign = -1;
    text.remove_prefix(1);
  } else if (!text.empty() && (text.front() == 'R' || text.front() == 'r')) {
    text.remove_prefix(1);
  }
  std::string number(trim(text));
  // A minus sign as the value texts write it.
  for (auto at = number.find(unicode_minus); at != std::string::npos; at = number.find(unicode_minus)) {
    // `std::from_chars` knows only the ASCII minus.
    number.replace(at, unicode_minus.size(), "-");
  }
  while (!number.empty() && !ends_a_number(number.back())) number.pop_back();
  std::string_view digits = number;
  // `std::from_chars` refuses a leading plus, which the decibel texts write, as in "+3.0 dB".
  if (digits.starts_with('+')) digits.remove_prefix(1);
  if (digits.empty()) return std::nullopt;
  double value = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), value);
  // The whole rest must be one number: "1,5" is refused and not read as 1.
  if (error != std::errc{} || end != digits.data() + digits.size() || !std::isfinite(value))
    return std::nullopt;
  return sign * value;
}

std::optional<float> slider_parse(SliderUnit unit, std::string_view text) {
  const auto typed = slider_parse_number(text);
  if (!typed) return std::nullopt;
  double value = *typed;
  switch (unit) {
    case SliderUnit::plain: break;
    case SliderUnit::percent:
    case SliderUnit::speed:
    case SliderUnit::pan: value /= 100; break;
    case SliderUnit::ms: value /= 1000; break;
    case SliderUnit::pan64: value /= 64; break;
  }
  constexpr double largest = std::numeric_limits<float>::max();
  // Clamped while still a double, because converting a value beyond the float range is undefined.
  // A typed 1e300 becomes the largest float.
  return static_cast<float>(std::clamp(value, -largest, largest));
}

}  // namespace zov::player
