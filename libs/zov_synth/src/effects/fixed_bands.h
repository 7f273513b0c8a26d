// The enhancer's fixed mono filters: the three bands that its balance measures, and the bands that its
// exciter and its widening take. All share one Q, designed once for the rate.
#pragma once

#include "zov_synth/dsp/eq_stage.h"

namespace zov::synth {

struct FixedBands {
  EqStage low;            // under 150 Hz
  EqStage mid_high_pass;  // with the next, 400 Hz to 3000 Hz
  EqStage mid_low_pass;
  EqStage high;     // over 5000 Hz
  EqStage exciter;  // over 4500 Hz
  EqStage side;     // over 250 Hz

  static FixedBands design(float rate) {
    // Their Q goes by 0.714, but its designs divide sin w by 1.4, which `EqStage` takes as 2 × 0.7.
    constexpr float q = 0.7f;
    return {.low = EqStage::low_pass(rate, 150, q),
            .mid_high_pass = EqStage::high_pass(rate, 400, q),
            .mid_low_pass = EqStage::low_pass(rate, 3000, q),
            .high = EqStage::high_pass(rate, 5000, q),
            .exciter = EqStage::high_pass(rate, 4500, q),
            .side = EqStage::high_pass(rate, 250, q)};
  }
};

}  // namespace zov::synth
