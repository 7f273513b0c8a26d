// The three level processors of a live-input strip. Each gives the gain for the sample that it is shown.
#pragma once

#include "zov_synth/dsp/envelope.h"

namespace zov::synth {

class VoiceGate {
 public:
  explicit VoiceGate(float rate) : decay_(time_coefficient(0.05f, rate)) {
    gain_.set_times(0.004f, 0.08f, rate);
  }

  void tune(float threshold_db) {
    on_ = threshold_db > off_below_db;
    threshold_ = db_to_gain(threshold_db);
  }

  float gain_for(float x) {
    if (!on_) return 1;
    // A level that holds steady keeps the envelope on it, however close to the threshold.
    envelope_ = std::max(std::abs(x), envelope_ * decay_);
    return gain_.follow(envelope_ > threshold_ ? 1 : 0);
  }

 private:
  static constexpr float off_below_db = -79;

  bool on_ = false;
  float threshold_ = 0;
  float decay_;
  float envelope_ = 0;
  Follower gain_;
};

// Rides the fader for singers who come near the microphone and leave it: quickly down, slowly up.
class AutoLevel {
 public:
  explicit AutoLevel(float rate) {
    power_.set_times(0.3f, 0.3f, rate);
    gain_.set_times(1.5f, 0.15f, rate);
  }

  void tune(bool on) {
    on_ = on;
    if (on) return;
    power_.value = 0;
    gain_.value = 1;
  }

  float gain_for(float x) {
    if (!on_) return 1;
    const float heard_db = level_db(std::sqrt(power_.follow(x * x)));
    const float wanted_db = heard_db < pause_db ? 0 : std::clamp(target_db - heard_db, -reach_db, reach_db);
    return gain_.follow(db_to_gain(wanted_db));
  }

 private:
  static constexpr float target_db = -20;
  static constexpr float reach_db = 9;
  static constexpr float pause_db = -55;

  bool on_ = false;
  Follower power_;
  Follower gain_{.value = 1};
};

// One knob lowers the threshold and raises the ratio and the make-up together.
class VoiceCompressor {
 public:
  explicit VoiceCompressor(float rate) { envelope_.set_times(0.004f, 0.12f, rate); }

  void tune(float amount) {
    on_ = amount > 0.01f;
    threshold_db_ = -16 - 8 * amount;
    slope_ = 1 - 1 / (5 * amount + 1);
    make_up_db_ = 6 * amount;
  }

  float gain_for(float x) {
    if (!on_) return 1;
    const float size = std::abs(x);
    const float heard_db = level_db(envelope_.follow(size > envelope_.value ? size : 0));
    return db_to_gain(make_up_db_ - slope_ * std::max(heard_db - threshold_db_, 0.0f));
  }

 private:
  bool on_ = false;
  float threshold_db_ = 0;
  float slope_ = 0;
  float make_up_db_ = 0;
  Follower envelope_;
};

}  // namespace zov::synth
