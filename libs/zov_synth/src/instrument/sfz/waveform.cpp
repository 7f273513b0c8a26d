/*
 * Builds each waveform by sampling a function of the phase at waveform_frames even steps, from 0
 * up to but not including 1, so that the cycle repeats without a doubled frame.
 */
#include "instrument/sfz/waveform.h"

#include <cmath>
#include <cstdint>
#include <numbers>

namespace zov::synth::sfz {
namespace {

std::vector<float> one_cycle(auto value_at_phase) {
  std::vector<float> values(waveform_frames);
  for (std::size_t i = 0; i < values.size(); ++i) {
    values[i] = static_cast<float>(value_at_phase(static_cast<double>(i) / waveform_frames));
  }
  return values;
}

std::vector<float> noise() {
  // The state starts from the same non-zero seed on each call; from zero, these shifts would stay
  // at zero.
  return one_cycle([state = std::uint32_t{0x12345678}](double) mutable {
    state ^= state << 13;
    state ^= state >> 17;
    state ^= state << 5;
    return state * 0x1p-31 - 1;
  });
}

}  // namespace

std::optional<std::vector<float>> builtin_waveform(std::string_view name) {
  if (name == "sine") return one_cycle([](double x) { return std::sin(2 * std::numbers::pi * x); });
  if (name == "saw") return one_cycle([](double x) { return 2 * x - 1; });
  // Rises from -1 at x = 0 through 0 at 0.25 to 1 at 0.5, then falls.
  if (name == "tri" || name == "triangle")
    return one_cycle([](double x) { return 1 - 4 * std::abs(x - 0.5); });
  if (name == "square") return one_cycle([](double x) { return x < 0.5 ? 1 : -1; });
  if (name == "silence") return one_cycle([](double) { return 0; });
  if (name == "noise") return noise();
  return std::nullopt;
}

}  // namespace zov::synth::sfz
