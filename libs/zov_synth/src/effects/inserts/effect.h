// What the insert effects share. Each is a class with two operations: `tune(values, rate)` takes the clamped
// knobs without disturbing the running state, and `tick(frame)` processes one frame.
#pragma once

#include <array>
#include <cmath>

#include "zov_base/numeric.h"
#include "zov_synth/dsp/eq_stage.h"
#include "zov_synth/dsp/stereo.h"
#include "zov_synth/params.h"

namespace zov::synth::inserts {

constexpr float from_percent(float percent) {
  return percent / 100;
}

constexpr float from_ms(float ms) {
  return ms / 1000;
}

// A knob that runs from 0 to 10 as -12 to 12 dB.
constexpr float knob_db(float knob) {
  return (knob - 5) * 2.4f;
}

// A Mix knob that leaves half of the dry signal even when it is fully up.
struct Blend {
  float dry = 1;
  float wet = 0;

  static constexpr Blend of(float mix_percent) {
    const float wet = from_percent(mix_percent);
    return {.dry = 1 - wet / 2, .wet = wet};
  }
};

inline constexpr float flat_q = 0.707f;

inline EqStage low_cut(float rate, float freq) {
  return EqStage::high_pass(rate, freq, flat_q);
}

inline EqStage high_cut(float rate, float freq) {
  return EqStage::low_pass(rate, freq, flat_q);
}

}  // namespace zov::synth::inserts
