// A stereo-linked peak compressor that makes up half of what it takes from a full-scale signal.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/envelope.h"

namespace zov::synth::inserts {

class Compressor {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [threshold_db, ratio, attack_ms, release_ms] = values;
    threshold_db_ = threshold_db;
    slope_ = 1 - 1 / ratio;
    make_up_db_ = -slope_ * threshold_db / 2;
    envelope_.set_times(from_ms(attack_ms), from_ms(release_ms), rate);
  }

  Frame tick(Frame x) {
    const float over_db = std::max(level_db(envelope_.follow(x.peak())) - threshold_db_, 0.0f);
    return x * db_to_gain(make_up_db_ - slope_ * over_db);
  }

 private:
  float threshold_db_ = 0;
  float slope_ = 0;
  float make_up_db_ = 0;
  Follower envelope_;
};

}  // namespace zov::synth::inserts
