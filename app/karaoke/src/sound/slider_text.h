// How the sliders of the sound windows show their values, and how a typed value is read back: numbers with
// their units, and a few words in the language shown.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zov::player {

std::string slider_format_ms(float seconds);
std::string slider_format_pan(float pan);  // C, L50, R2
std::string slider_format_gate(float db);  // off at the bottom
std::string slider_format_speed(float speed);
std::string slider_format_db(float db);  // with its sign
std::string slider_format_percent(float fraction);
std::string slider_format_db_or_off(float db);  // minus infinity at -60 and below
std::string slider_format_pan64(float pan);     // in 64ths

// The typed number, with what follows it dropped: "-12 dB" is -12 and "35%" is 35. A leading L or R (for
// left and right) is read as a sign. Nothing for what is not a finite number.
std::optional<double> slider_parse_number(std::string_view text);

// What the text of a row stands for, so that a typed number is read as the row shows it.
enum class SliderUnit {
  plain,    // as stored: dB, Hz
  percent,  // shown ×100
  ms,       // stored in seconds
  pan,      // shown as L/R hundredths
  pan64,    // shown as L/R 64ths
  speed,    // shown as percent
};

// The typed number in the stored unit: 35 on a percent row is 0.35, 300 on a millisecond row 0.3, L50 on a
// pan row -0.5. The caller clamps it to its range.
std::optional<float> slider_parse(SliderUnit unit, std::string_view text);

}  // namespace zov::player
