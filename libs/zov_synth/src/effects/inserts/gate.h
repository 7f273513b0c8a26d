// A noise gate with hysteresis. It starts shut.
#pragma once

#include "effects/inserts/effect.h"
#include "zov_synth/dsp/envelope.h"

namespace zov::synth::inserts {

// A peak detector drives an open or shut state, and a follower glides the gain towards 1 or the
// floor at the attack and release times, so that the switch does not click.
class Gate {
 public:
  void tune(const InsertValues& values, float rate) {
    const auto [threshold_db, attack_ms, release_ms, range_db] = values;
    open_level_ = db_to_gain(threshold_db);
    close_level_ = db_to_gain(threshold_db - hysteresis_db);
    floor_ = db_to_gain(range_db);
    detector_.decay = time_coefficient(detector_seconds, rate);
    gain_.set_times(from_ms(attack_ms), from_ms(release_ms), rate);
  }

  Frame tick(Frame x) {
    const float level = detector_.follow(x.peak());
    if (level > open_level_) open_ = true;
    // Between the two levels the state stays as it is: with a threshold of -45 dB the gate opens
    // above -45 and shuts only below -49.
    if (level < close_level_) open_ = false;
    return x * gain_.follow(open_ ? 1 : floor_);
  }

 private:
  static constexpr float hysteresis_db = 4;
  static constexpr float detector_seconds = 0.02f;

  float open_level_ = 0;
  float close_level_ = 0;
  float floor_ = 0;
  PeakHold detector_;
  bool open_ = false;
  Follower gain_;
};

}  // namespace zov::synth::inserts
