/*
 * Measures the energy of three bands and slowly steers a low and a high shelf towards a fixed
 * balance between them. tick() runs per frame and gathers energy, end_block() folds it into
 * running means, and steer() turns the means into shelf gains.
 */
#include "zov_synth/effects/tonal_balance.h"

#include "effects/fixed_bands.h"

namespace zov::synth {
namespace {

constexpr float measuring_seconds = 2.5f;
constexpr float steering_seconds = 4;
constexpr float silence = 1e-7f;  // mean square

// The energy that each outer band should have, as a share of the mid band's.
constexpr float wanted_bass = 1.3f;
constexpr float wanted_treble = 0.05f;

}  // namespace

TonalBalance::TonalBalance(float rate) : rate_(rate) {
  const auto bands = FixedBands::design(rate);
  bands_[low].filter = {bands.low};
  bands_[mid].filter = {bands.mid_high_pass, bands.mid_low_pass};
  bands_[high].filter = {bands.high};
}

Frame TonalBalance::tick(Frame in) {
  for (auto& band : bands_) {
    // The bands are measured ahead of the shelves, so the correction does not feed back into its
    // own measurement.
    const float sample = tick_chain(band.filter, in.mid());
    band.block_energy += sample * sample;
  }
  return tick_chain(shelves_, in);
}

void TonalBalance::end_block(std::size_t frames) {
  const float share = share_of(measuring_seconds, frames);
  const auto count = static_cast<float>(std::max<std::size_t>(frames, 1));
  for (auto& band : bands_) {
    band.mean += share * (band.block_energy / count - band.mean);
    band.block_energy = 0;
  }
}

void TonalBalance::steer(std::size_t frames, float limit_db) {
  // Without a mid band to compare with, the gains hold; the negated test also catches NaN.
  if (!(bands_[mid].mean > silence)) return;
  const auto move = [&](float& gain_db, BandIndex band, float wanted) {
    const float ratio = std::max(bands_[band].mean / bands_[mid].mean, 1e-6f);
    // Bass at 0.65 of the mid band is half of the wanted 1.3, so the target is about +3 dB.
    const float target = std::clamp(10 * std::log10(wanted / ratio), -limit_db, limit_db);
    gain_db += share_of(steering_seconds, frames) * (target - gain_db);
  };
  move(bass_db_, low, wanted_bass);
  move(treble_db_, high, wanted_treble);
  redesign_chain(shelves_, std::array{EqStage::low_shelf(rate_, 120, bass_db_),
                                      EqStage::high_shelf(rate_, 6000, treble_db_)});
}

void TonalBalance::reset() {
  for (auto& band : bands_) band.mean = 0;
  bass_db_ = treble_db_ = 0;
  shelves_ = {};
}

float TonalBalance::share_of(float seconds, std::size_t frames) const {
  // The exponential makes the smoothing independent of block size: after `seconds` about 63 % of a
  // step is covered.
  return 1 - std::exp(-static_cast<float>(frames) / (seconds * rate_));
}

}  // namespace zov::synth
