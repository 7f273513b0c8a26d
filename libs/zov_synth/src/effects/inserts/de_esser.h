// Turns down the band above a frequency while that band is too loud.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/envelope.h"

namespace zov::synth::inserts {

// The band above the chosen frequency is split off, its peak envelope is compared with the
// threshold, and the excess decides how much of that band tick() subtracts from the untouched
// input.
class DeEsser {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [freq, threshold_db, amount, unused] = values;
    threshold_db_ = threshold_db;
    amount_ = from_percent(amount);
    band_.redesign(low_cut(rate, freq));
    envelope_.set_times(0.001f, 0.06f, rate);
  }

  Frame tick(Frame x) {
    const Frame hiss = band_.tick(x);
    const float over_db = level_db(envelope_.follow(hiss.peak())) - threshold_db_;
    // With Amount at 60 %, 10 dB over gives 6 dB of reduction; below the threshold the clamp gives
    // 0, so the band is never boosted.
    const float reduction_db = std::clamp(amount_ * over_db, 0.0f, deepest_db);
    return x + hiss * (db_to_gain(-reduction_db) - 1);
  }

 private:
  static constexpr float deepest_db = 18;

  float threshold_db_ = 0;
  float amount_ = 0;
  EqStage band_;
  Follower envelope_;
};

}  // namespace zov::synth::inserts
