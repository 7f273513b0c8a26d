// A resonant band-pass between 350 and 2600 Hz, moved by the pedal, by an oscillator or by both.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/lfo.h"

namespace zov::synth::inserts {

class Wah {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [pedal, automatic, speed_hz, peak] = values;
    rate_ = rate;
    swing_ = automatic / 10;
    rest_ = pedal / 10 * (1 - swing_);
    damping_ = 1 / (peak + 1.5f);
    lfo_.set_frequency(speed_hz, rate);
  }

  Frame tick(Frame x) {
    const float centre = heel_hz * std::pow(toe_ratio, rest_ + swing_ * lfo_.sweep()) / rate_;
    const float tuning = 2 * std::sin(pi * std::min(centre, highest_stable_centre));
    low_ += tuning * band_;
    band_ += tuning * (x - low_ - damping_ * band_);
    return 0.15f * x + 1.6f * damping_ * band_;
  }

 private:
  static constexpr float heel_hz = 350;
  static constexpr float toe_ratio = 7.43f;
  static constexpr float highest_stable_centre = 0.25f;  // of the rate; only a headset's 8 kHz reaches it

  float rate_ = 0;
  float rest_ = 0;  // pedal travel, 0 to 1
  float swing_ = 0;
  float damping_ = 0;
  Lfo lfo_;
  Frame low_;
  Frame band_;
};

}  // namespace zov::synth::inserts
