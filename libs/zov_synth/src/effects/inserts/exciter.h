// Adds a saturated copy of the top band.
#pragma once

#include "effects/inserts/effect.h"

namespace zov::synth::inserts {

// The band above the chosen frequency is driven into a tanh-based curve and added to the unchanged
// input, so an Amount of 0 leaves the signal as it was.
class Exciter {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [freq, drive_db, amount, unused] = values;
    band_.redesign(low_cut(rate, freq));
    drive_ = db_to_gain(drive_db);
    // Dividing by the drive cancels its gain on quiet signals, so more drive mainly adds
    // saturation.
    amount_ = from_percent(amount) / drive_;
  }

  Frame tick(Frame x) { return x + amount_ * (drive_ * band_.tick(x)).map(curve); }

 private:
  static float curve(float x) { return std::tanh(x + 0.25f * x * std::abs(x)); }

  EqStage band_;
  float drive_ = 1;
  float amount_ = 0;
};

}  // namespace zov::synth::inserts
