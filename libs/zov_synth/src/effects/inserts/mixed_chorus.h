// The send chorus as an insert, mixed with the dry signal.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/chorus.h"

namespace zov::synth::inserts {

class MixedChorus {
 public:
  explicit MixedChorus(float rate) : chorus_(rate) {}

  void tune(const InsertValues& values, float /*rate*/) {
    const auto [rate_hz, depth_ms, delay_ms, mix] = values;
    blend_ = Blend::of(mix);
    chorus_.tune({.rate_hz = rate_hz, .depth_ms = depth_ms, .delay_ms = delay_ms, .wet = blend_.wet});
  }

  Frame tick(Frame x) { return blend_.dry * x + chorus_.tick(x); }

 private:
  Chorus chorus_;
  Blend blend_;
};

}  // namespace zov::synth::inserts
