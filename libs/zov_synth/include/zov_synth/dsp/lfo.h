// The sine oscillator behind every sweep.
#pragma once

#include <cmath>
#include <numbers>

#include "zov_synth/dsp/stereo.h"

namespace zov::synth {

inline constexpr float pi = std::numbers::pi_v<float>;

class Lfo {
 public:
  void set_frequency(float hz, float rate) { step_ = 2 * pi * hz / rate; }

  // From 0 to 1 and back, starting in the middle.
  float sweep() { return 0.5f + 0.5f * std::sin(advance()); }

  // The right side runs a quarter period ahead.
  Frame stereo_sweep() {
    constexpr float quarter_turn = pi / 2;
    const float phase = advance();
    return {0.5f + 0.5f * std::sin(phase), 0.5f + 0.5f * std::sin(phase + quarter_turn)};
  }

 private:
  float advance() {
    const float now = phase_;
    phase_ += step_;
    if (phase_ > 2 * pi) phase_ -= 2 * pi;
    return now;
  }

  float phase_ = 0;
  float step_ = 0;
};

}  // namespace zov::synth
