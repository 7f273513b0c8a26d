// Test signals, and the measurements that tell what a processor did to them.
#pragma once

#include <span>
#include <vector>

#include "zov_synth/dsp/stereo.h"

namespace zov::synth::signals {

inline constexpr float rate = 48000;

using Mono = std::vector<float>;

struct Stereo {
  Mono left;
  Mono right;

  static Stereo of(const Mono& both) { return {both, both}; }
  StereoSpan span() { return {left, right}; }
  bool operator==(const Stereo&) const = default;
};

Mono tone(float hz, float amplitude, float seconds = 0.5f, float at_rate = rate);
Mono impulse(float seconds, float height = 1);
Mono noise(float amplitude, float seconds, unsigned seed = 1);

std::span<const float> between(std::span<const float> samples, float from_seconds, float to_seconds);
// Where a processor has settled.
std::span<const float> second_half(std::span<const float> samples);

float peak(std::span<const float> samples);
std::size_t peak_index(std::span<const float> samples);
// Of the component at that frequency.
float amplitude_at(std::span<const float> samples, float hz, float at_rate = rate);
// By the zero crossings, so for a sound with one strong partial.
float frequency(std::span<const float> samples, float at_rate = rate);

}  // namespace zov::synth::signals
