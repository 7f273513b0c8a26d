// The four-band equaliser of a live-input strip.
#pragma once

#include <array>

#include "zov_synth/dsp/eq_stage.h"
#include "zov_synth/mic/mic_params.h"

namespace zov::synth {

// Keeps the four bands' settings free of any sample rate, which enters only when `design` turns
// them into filter stages.
struct StripEq {
  struct Band {
    float freq = 0;
    float gain_db = 0;
    bool operator==(const Band&) const = default;
  };

  Band low, low_mid, high_mid, high;

  static StripEq of(const MicStripParams& params);
  static float response_db(const MicStripParams& params, float rate, float freq);

  std::array<EqStage, 4> design(float rate) const;
  // Compares the floats exactly, so a NaN in any band makes a value unequal even to itself.
  bool operator==(const StripEq&) const = default;
};

}  // namespace zov::synth
