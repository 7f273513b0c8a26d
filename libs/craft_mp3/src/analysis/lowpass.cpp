/*
 * A bit rate is turned into a cutoff frequency by interpolating in a table, and the cutoff into a
 * gain for every line of the given bands.
 */
#include "analysis/lowpass.h"

#include <algorithm>

namespace zov::mp3 {
namespace {

struct Point {
  float kbps;
  float hz;
};

constexpr Point cutoffs[] = {{16, 5500},  {20, 7000},   {24, 7500},   {28, 10000},  {32, 11000},
                             {40, 13500}, {48, 15100},  {56, 15600},  {64, 17000},  {80, 17500},
                             {96, 18600}, {112, 19400}, {128, 19700}, {160, 20500}, {192, 21000}};
constexpr float highest_cutoff_hz = 22000;
constexpr double flat_share = 0.94;  // of the cutoff; from there the gain falls in a straight line

float cutoff_hz(float kbps) {
  // 72 kbps falls between 64 and 80, giving 17000 + 8 * 500 / 16 = 17250 Hz. Rates under the table
  // get its first cutoff.
  const auto* above = std::ranges::lower_bound(cutoffs, kbps, {}, &Point::kbps);
  if (above == std::begin(cutoffs)) return above->hz;
  if (above == std::end(cutoffs)) return highest_cutoff_hz;
  const auto* below = above - 1;
  return below->hz + (kbps - below->kbps) * (above->hz - below->hz) / (above->kbps - below->kbps);
}

}  // namespace

Lines lowpass_curve(std::span<const BandInfo> bands, std::uint32_t kbps_per_channel) {
  const double cutoff = cutoff_hz(static_cast<float>(kbps_per_channel));
  Lines gains{};
  for (const auto& band : bands) {
    for (int i = 0; i < band.size(); ++i) {
      // The divisor is at least 1, so a band of one line sits at low_hz.
      const double hz = band.low_hz + i * (band.high_hz - band.low_hz) / std::max(band.size() - 1, 1);
      // A line at 97% of the cutoff gets gain 0.5. Lines outside every band keep 0.
      gains[band.start + i] = float(std::clamp((cutoff - hz) / (cutoff - flat_share * cutoff), 0.0, 1.0));
    }
  }
  return gains;
}

}  // namespace zov::mp3
