// Four first-order all-passes whose corner sweeps up to two octaves either side of 1 kHz.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/lfo.h"

namespace zov::synth::inserts {

// A stereo oscillator sets the all-pass coefficient for each side on every frame, and the input
// plus feedback runs through the four sections in series. Mixing the result with the dry signal
// makes the moving notches.
class Phaser {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [rate_hz, depth, feedback, mix] = values;
    rate_ = rate;
    lfo_.set_frequency(rate_hz, rate);
    // Full depth spans four octaves in all, from 250 Hz to 4 kHz around the centre.
    octaves_ = 4 * from_percent(depth);
    feedback_ = from_percent(feedback) * 0.9f;
    blend_ = Blend::of(mix);
  }

  Frame tick(Frame x) {
    const Frame a = lfo_.stereo_sweep().map([this](float sweep) { return coefficient(sweep); });
    // Until this line shifted_ still holds the previous frame's output, which is the feedback.
    shifted_ = x + feedback_ * shifted_;
    for (auto& memory : sections_) {
      const Frame in = shifted_;
      shifted_ = memory + a * in;
      memory = in - a * shifted_;
    }
    return blend_.dry * x + blend_.wet * 0.5f * shifted_;
  }

 private:
  static constexpr float centre_hz = 1000;

  float coefficient(float sweep) const {
    const float corner = centre_hz * std::exp2(octaves_ * (sweep - 0.5f)) / rate_;
    // The limit stays below half the rate, where the tangent goes to infinity.
    const float t = std::tan(pi * std::min(corner, 0.49f));
    return (t - 1) / (t + 1);
  }

  float rate_ = 0;
  Lfo lfo_;
  float octaves_ = 0;
  float feedback_ = 0;
  Blend blend_;
  std::array<Frame, 4> sections_{};
  Frame shifted_;
};

}  // namespace zov::synth::inserts
