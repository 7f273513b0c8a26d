// A transient shaper. A fast envelope above a slow one is a hit rising; below it, a note dying away.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/envelope.h"

namespace zov::synth::inserts {

class Punch {
 public:
  void tune(const InsertValues& values, float rate) {
    attack_db_ = values[0];
    sustain_db_ = values[1];
    level_db_ = values[2];
    fast_.set_times(0.001f, 0.04f, rate);
    slow_.set_times(0.025f, 0.25f, rate);
  }

  Frame tick(Frame x) {
    const float lead_db = level_db(fast_.follow(x.peak())) - level_db(slow_.follow(x.peak()));
    const float depth = std::min(std::abs(lead_db) / full_effect_db, 1.0f);
    gain_db_ += smoothing * ((lead_db > 0 ? attack_db_ : sustain_db_) * depth - gain_db_);
    return x * db_to_gain(gain_db_ + level_db_);
  }

 private:
  static constexpr float full_effect_db = 6;
  static constexpr float smoothing = 0.05f;

  float attack_db_ = 0;
  float sustain_db_ = 0;
  float level_db_ = 0;
  Follower fast_;
  Follower slow_;
  float gain_db_ = 0;
};

}  // namespace zov::synth::inserts
