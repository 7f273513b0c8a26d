/*
 * Averages the input down to a lower rate, keeps the latest stretch in a ring, and looks for the
 * lag at which the sound best repeats itself. `push` collects and tells when a hop is full;
 * `detect` then unrolls the ring into `recent_`, fills `difference_` from it, and picks and
 * refines a dip. Those steps build on each other through the two arrays, so their order is fixed.
 */
#include "mic/pitch_detector.h"

#include <algorithm>
#include <numeric>
#include <span>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float wanted_analysis_rate = 12000;
constexpr float highest_hz = 900;
constexpr float lowest_hz = 70;
constexpr float silence = 4e-6f;  // mean square

// Of the normalised difference: below the first a lag is taken at once, above the second never.
constexpr float clear_period = 0.15f;
constexpr float no_period = 0.3f;

}  // namespace

// At 48000 Hz the decimation is 4, the analysis rate 12000, and the lags go from 13 (12000 / 900)
// to 171 (12000 / 70). The members are initialised in the order they are declared, and each one
// here needs those before it.
PitchDetector::PitchDetector(float rate)
    : decimation_(std::max<std::size_t>(round_to<std::size_t>(rate / wanted_analysis_rate), 1)),
      analysis_rate_(rate / static_cast<float>(decimation_)),
      shortest_lag_(std::max<std::size_t>(saturate<std::size_t>(analysis_rate_ / highest_hz), 2)),
      longest_lag_(std::min(saturate<std::size_t>(analysis_rate_ / lowest_hz), window - 2)) {}

bool PitchDetector::push(float sample) {
  sum_ += sample;
  if (++summed_ < decimation_) return false;
  ring_[write_] = sum_ / static_cast<float>(decimation_);
  write_ = (write_ + 1) % ring_.size();
  sum_ = 0;
  summed_ = 0;
  // The ring's 1024 places are a multiple of the hop, so the wrap to 0 also falls on a hop.
  return write_ % hop == 0;
}

std::optional<float> PitchDetector::detect() {
  std::ranges::rotate_copy(ring_, ring_.begin() + write_, recent_.begin());
  if (is_silent() || shortest_lag_ + 2 >= longest_lag_) return std::nullopt;
  measure_differences();
  const auto lag = best_lag();
  if (!lag) return std::nullopt;
  const float hz = analysis_rate_ / std::max(refine(*lag), 1.0f);
  // MIDI note 69 is 440 Hz, and an octave is 12 notes: 220 Hz gives 57.
  return 69 + 12 * std::log2(hz / 440);
}

bool PitchDetector::is_silent() const {
  const auto newest = std::span(recent_).last(window);
  return std::inner_product(newest.begin(), newest.end(), newest.begin(), 0.0f) / window < silence;
}

void PitchDetector::measure_differences() {
  // Starts early enough that the farthest read, x[511 + longest_lag_], stays inside `recent_`.
  const auto x = std::span(recent_).subspan(window - 1 - longest_lag_);
  float total = 0;
  for (std::size_t lag = 1; lag <= longest_lag_; ++lag) {
    float sum = 0;
    for (std::size_t i = 0; i < window; ++i) sum += (x[i] - x[i + lag]) * (x[i] - x[i + lag]);
    total += sum;
    // Dividing by the mean so far keeps the shortest lags, where any smooth sound differs little
    // from itself, from passing as a period. Lag 1 comes out as 1, and so does a stretch without
    // any difference.
    difference_[lag] = total > 0 ? sum * static_cast<float>(lag) / total : 1;
  }
}

// The first clear dip, so that a multiple of the period is not taken for it; failing that, the deepest.
std::optional<std::size_t> PitchDetector::best_lag() const {
  const auto first = difference_.begin() + shortest_lag_;
  const auto last = difference_.begin() + longest_lag_;
  auto dip = std::find_if(first, last, [](float value) { return value < clear_period; });
  if (dip == last) dip = std::min_element(first, last);
  while (dip + 1 != last && dip[1] < dip[0]) ++dip;
  // Written as a negation so that NaN also counts as no pitch.
  if (!(*dip <= no_period)) return std::nullopt;
  return dip - difference_.begin();
}

// The bottom of the parabola through the dip and its two neighbours.
float PitchDetector::refine(std::size_t lag) const {
  // Both neighbours exist, since the lag is at least 2 and below `longest_lag_`. With 0.2, 0.1 and
  // 0.4 the curvature is 0.4 and the lag moves by -0.2 / 0.8 = -0.25, towards the lower neighbour.
  const float before = difference_[lag - 1];
  const float after = difference_[lag + 1];
  const float curvature = before - 2 * difference_[lag] + after;
  return static_cast<float>(lag) + (std::abs(curvature) > 1e-9f ? (before - after) / (2 * curvature) : 0);
}

}  // namespace zov::synth
