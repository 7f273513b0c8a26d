#include "voice/voice_filter.h"

#include <cmath>
#include <numbers>

#include "zov_base/numeric.h"

namespace zov::synth {
namespace {

constexpr float max_resonance_db = 30;
constexpr float lowest_cutoff = 10;
constexpr float highest_cutoff_share = 0.45f;  // of the sample rate

}  // namespace

VoiceFilter::VoiceFilter(float resonance_db, float rate) : rate_(rate) {
  const float peak = db_to_gain(bounded(resonance_db, 0, max_resonance_db));
  damping_ = std::numbers::sqrt2_v<float> / peak;
  gain_ = 1 / std::sqrt(peak);
}

void VoiceFilter::set_cutoff(float hz) {
  const float cutoff = bounded(hz, lowest_cutoff, highest_cutoff_share * rate_);
  if (cutoff == cutoff_) return;
  cutoff_ = cutoff;
  const float g = std::tan(std::numbers::pi_v<float> * cutoff / rate_);
  a1_ = 1 / (1 + g * (g + damping_));
  a2_ = g * a1_;
  a3_ = g * a2_;
}

void VoiceFilter::run(std::size_t side, std::span<float> samples) {
  const float band_keep = 2 * a1_ - 1;
  const float cross = 2 * a2_;
  const float direct = 2 * a3_;
  auto [band, low] = states_[side];
  for (float& sample : samples) {
    const float error = sample - low;
    const float next_low = (low + cross * band) + direct * error;
    band = band_keep * band + cross * error;
    sample = 0.5f * (low + next_low);
    low = next_low;
  }
  states_[side] = {band, low};
}

}  // namespace zov::synth
