// Pulses the level; with auto-pan the right side pulses against the left.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/lfo.h"

namespace zov::synth::inserts {

class Tremolo {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [rate_hz, depth, auto_pan, unused] = values;
    lfo_.set_frequency(rate_hz, rate);
    depth_ = from_percent(depth);
    auto_pan_ = from_percent(auto_pan);
  }

  Frame tick(Frame x) {
    const float sweep = lfo_.sweep();
    const float gain = 1 - depth_ * sweep;
    const float opposite = 1 - depth_ * (1 - sweep);
    return x * Frame{gain, (1 - auto_pan_) * gain + auto_pan_ * opposite};
  }

 private:
  Lfo lfo_;
  float depth_ = 0;
  float auto_pan_ = 0;
};

}  // namespace zov::synth::inserts
