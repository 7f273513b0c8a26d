// A limiter without latency: instant attack, exponential release, and a clamp that keeps the ceiling.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/envelope.h"

namespace zov::synth::inserts {

class PeakLimiter {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [gain_db, ceiling_db, release_ms, unused] = values;
    input_gain_ = db_to_gain(gain_db);
    ceiling_ = db_to_gain(ceiling_db);
    release_ = time_coefficient(from_ms(release_ms), rate);
  }

  Frame tick(Frame in) {
    const Frame x = in * input_gain_;
    gain_ = gain_ * x.peak() > ceiling_ ? ceiling_ / x.peak() : gain_ * release_ + (1 - release_);
    return (x * gain_).map([this](float y) { return std::clamp(y, -ceiling_, ceiling_); });
  }

 private:
  float input_gain_ = 1;
  float ceiling_ = 1;
  float release_ = 0;
  float gain_ = 1;
};

}  // namespace zov::synth::inserts
