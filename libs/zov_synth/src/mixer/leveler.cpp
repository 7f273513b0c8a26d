/*
 * Measures the sum of the output pairs and moves one shared gain so that its loudness nears a
 * target. Each call to process() updates the held peak, then lets steer() choose the new gain and
 * ramps the pairs from the old gain to it. While levelling is off, the gain glides back to 1, and
 * from then on the buses are left alone.
 */
#include "mixer/leveler.h"

#include <numbers>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float bass_corner_hz = 120;

constexpr float lowest_gain = 0.251f;   // -12 dB
constexpr float highest_gain = 2.818f;  // +9 dB
constexpr float peak_ceiling = 1.41f;   // a boost leaves the limiter no more than 3 dB to do
constexpr float unity_within = 0.001f;

// Seconds.
constexpr float peak_hold_time = 3;
// A longer silence than this makes the next sound start a new measurement.
constexpr float gap_between_songs = 0.6f;
constexpr float fast_start = 1.5f;
constexpr float tracking_at_start = 0.15f;
constexpr float tracking_louder = 0.6f;
constexpr float tracking_quieter = 3;
constexpr float gain_fall_time = 0.4f;
constexpr float gain_rise_time = 1.2f;

float power_of(Frame frame) {
  return (frame.left * frame.left + frame.right * frame.right) / 2;
}

float mean_square_of(StereoSpan block) {
  float energy = 0;
  for (std::size_t i = 0; i < block.size(); ++i) energy += power_of(block[i]);
  return energy / static_cast<float>(block.size());
}

}  // namespace

Leveler::Leveler(float rate)
    : rate_(rate), bass_coefficient_(1 - std::exp(-2 * std::numbers::pi_v<float> * bass_corner_hz / rate)) {}

void Leveler::configure(bool enabled, float target_db) {
  enabled_ = enabled;
  // Divided by 10 and not 20, as the target is a mean square: -20 dB gives 0.01.
  target_ = std::pow(10.0f, bounded(target_db, -30, -6) / 10);
}

void Leveler::restart() {
  measuring_ = false;
  peak_hold_ = 0;
}

float Leveler::process(std::span<Bus> buses, std::size_t frames) {
  const float seconds = static_cast<float>(frames) / rate_;
  const auto music = sum_of(buses, frames);
  const float mean_square = mean_square_of(music);
  const float peak = peak_of(music).peak();
  // An infinite peak would never decay, so it is left out. The hold runs even while levelling is
  // off.
  if (std::isfinite(peak)) peak_hold_ = std::max(peak, peak_hold_ * std::exp(-seconds / peak_hold_time));

  if (!enabled_ && std::abs(gain_ - 1) < unity_within) {
    gain_ = 1;
    return mean_square;
  }
  const float before = gain_;
  // Comes before the ramps, because with a single pair `music` is that very bus.
  steer(music, seconds);
  for (auto& bus : buses) {
    apply_ramp(bus.first(frames).left, {before, gain_});
    apply_ramp(bus.first(frames).right, {before, gain_});
  }
  return mean_square;
}

StereoSpan Leveler::sum_of(std::span<Bus> buses, std::size_t frames) {
  if (buses.size() == 1) return buses[0].first(frames);
  const auto sum = sum_.first(frames);
  sum.clear();
  for (auto& bus : buses) add_scaled(sum, bus.first(frames));
  return sum;
}

// With the bass taken out twice over, since it weighs far more on a meter than in the ear.
float Leveler::weighted_mean_square(StereoSpan music) {
  float energy = 0;
  for (std::size_t i = 0; i < music.size(); ++i) {
    float level = std::sqrt(power_of(music[i]));
    // The root has lost its sign, which the filter needs to tell bass from treble. Starting from
    // power keeps sound that cancels between the sides: 0.5 and -0.5 give a level of 0.5.
    if (music[i].mid() < 0) level = -level;
    for (float& bass : bass_) {
      bass += (level - bass) * bass_coefficient_;
      level -= bass;
    }
    energy += level * level;
  }
  return energy / static_cast<float>(music.size());
}

void Leveler::steer(StereoSpan music, float seconds) {
  const float mean_square = weighted_mean_square(music);
  if (!std::isfinite(mean_square)) {
    // A NaN would stay in the filter states for good.
    bass_ = {};
    return;
  }
  if (enabled_ && mean_square < silent_mean_square) {  // the gain holds through a rest
    silence_ += seconds;
    if (silence_ > gap_between_songs) measuring_ = false;
    return;
  }
  if (enabled_) measure(mean_square, seconds);
  const float wanted = enabled_ ? wanted_gain() : 1;
  gain_ = approach(gain_, wanted, seconds, gain_ > wanted ? gain_fall_time : gain_rise_time);
}

void Leveler::measure(float mean_square, float seconds) {
  // Short rests must not add up across the music between them.
  silence_ = 0;
  if (measuring_) {
    const float tracking = fast_left_ > 0            ? tracking_at_start
                           : mean_square > loudness_ ? tracking_louder
                                                     : tracking_quieter;
    loudness_ = approach(loudness_, mean_square, seconds, tracking);
  } else {
    measuring_ = true;
    loudness_ = mean_square;
    fast_left_ = fast_start;
  }
  fast_left_ = std::max(0.0f, fast_left_ - seconds);
}

float Leveler::wanted_gain() const {
  // The peak only limits boosts, since headroom is at least 1: a peak of 0.94 allows 1.5, a peak
  // of 2 allows 1.
  const float headroom = peak_hold_ > 0 ? std::max(1.0f, peak_ceiling / peak_hold_) : highest_gain;
  // The root of a power ratio: target 0.01 against loudness 0.04 gives 0.5. measure() has run just
  // before, so loudness_ is above zero.
  return bounded(std::min(std::sqrt(target_ / loudness_), headroom), lowest_gain, highest_gain);
}

}  // namespace zov::synth
