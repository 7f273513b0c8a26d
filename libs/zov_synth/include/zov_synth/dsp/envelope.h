// One-pole smoothing, and the level followers of the dynamics processors.
#pragma once

#include <algorithm>
#include <cmath>

#include "zov_base/numeric.h"

namespace zov::synth {

// The share of its old value that a one-pole filter with this time constant keeps per sample.
inline float time_coefficient(float seconds, float rate) {
  return std::exp(-1.0f / (seconds * rate));
}

// Never below -120 dB.
inline float level_db(float amplitude) {
  return gain_to_db(std::max(amplitude, 1e-6f));
}

// Moves towards its input, at one speed upwards and at another downwards.
struct Follower {
  float value = 0;
  float rise = 0;  // time coefficients
  float fall = 0;

  void set_times(float rise_seconds, float fall_seconds, float rate) {
    rise = time_coefficient(rise_seconds, rate);
    fall = time_coefficient(fall_seconds, rate);
  }
  float follow(float input) {
    value += (1 - (input > value ? rise : fall)) * (input - value);
    return value;
  }
};

// Jumps to every new peak and decays from there.
struct PeakHold {
  float value = 0;
  float decay = 0;  // time coefficient

  float follow(float peak) {
    value = peak > value ? peak : value * decay;
    return value;
  }
};

}  // namespace zov::synth
