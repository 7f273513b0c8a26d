// Rides one gain on all output pairs, slowly, so that loud and quiet songs come out about alike.
#pragma once

#include "mixer/block.h"

namespace zov::synth {

// Below this mean square there is no music to measure.
inline constexpr float silent_mean_square = 1e-5f;

// Moves `value` towards `goal` as a one-pole filter with `time_constant` would in `seconds`.
inline float approach(float value, float goal, float seconds, float time_constant) {
  return value + (goal - value) * (1 - std::exp(-seconds / time_constant));
}

class Leveler {
 public:
  explicit Leveler(float rate);

  void configure(bool enabled, float target_db);
  // The next sound is measured afresh.
  void restart();
  float gain() const { return gain_; }

  // In place, on at least one frame. Returns the mean square of the summed pairs as they came in.
  float process(std::span<Bus> buses, std::size_t frames);

 private:
  StereoSpan sum_of(std::span<Bus> buses, std::size_t frames);
  float weighted_mean_square(StereoSpan music);
  void steer(StereoSpan music, float seconds);
  void measure(float mean_square, float seconds);
  float wanted_gain() const;

  float rate_;
  float bass_coefficient_;
  bool enabled_ = false;
  float target_ = 0;  // mean square
  float gain_ = 1;

  std::array<float, 2> bass_{};  // the states of the weighting filter
  bool measuring_ = false;
  float loudness_ = 0;   // smoothed weighted mean square
  float silence_ = 0;    // seconds so far
  float fast_left_ = 0;  // seconds of quick tracking at the start of a measurement
  float peak_hold_ = 0;
  Bus sum_;
};

}  // namespace zov::synth
