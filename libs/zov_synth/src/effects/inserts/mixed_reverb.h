// The send reverb as an insert, mixed with the dry signal.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/reverb.h"

namespace zov::synth::inserts {

class MixedReverb {
 public:
  explicit MixedReverb(float rate) : reverb_(rate) {}

  void tune(const InsertValues& values, float /*rate*/) {
    const auto [room, damp, width, mix] = values;
    blend_ = Blend::of(mix);
    reverb_.tune({.room = from_percent(room),
                  .damping = from_percent(damp),
                  .width = from_percent(width),
                  .wet = blend_.wet});
  }

  Frame tick(Frame x) { return blend_.dry * x + reverb_.tick(x); }

 private:
  Reverb reverb_;
  Blend blend_;
};

}  // namespace zov::synth::inserts
