/*
 * The constructor sorts the bands by window and works out once what depends on frequency alone:
 * the threshold in quiet, the tone offset, the treble weight and the spreading between bands. For
 * each granule, every window's band energies are spread into a masking level, lowered by an offset
 * that depends on tonality, and held above the threshold in quiet. The treble offset is applied
 * last. Thresholds of one band's windows lie side by side, at band * windows + window.
 */
#include "analysis/psycho.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace zov::mp3 {
namespace {

constexpr double full_scale_db = 96;
constexpr float noise_masking_db = 5.5f;
constexpr double tone_masking_db_at_0_bark = 14.5;
constexpr double top_bark = 24;
constexpr int fewest_lines_for_tonality = 8;
constexpr double flatness_of_a_tone_db = -40;

template <class T>
T energy_ratio(T db) {
  return std::pow(T{10}, db / 10);
}

double bark(double hz) {
  return 13 * std::atan(0.00076 * hz) + 3.5 * std::atan(std::pow(hz / 7500, 2));
}

double quiet_db(double hz) {
  // The floor of 0.01 kHz keeps the negative power finite at 0 Hz.
  const double khz = std::max(hz / 1000, 0.01);
  return 3.64 * std::pow(khz, -0.8) - 6.5 * std::exp(-0.6 * std::pow(khz - 3.3, 2)) +
         0.001 * std::pow(khz, 4);
}

double threshold_in_quiet(const BandInfo& band) {
  constexpr int steps = 16;
  double lowest = HUGE_VAL;
  // The curve dips near 3.3 kHz, so a band's lowest point may lie inside it; 17 points are tried,
  // both edges included.
  for (int i = 0; i <= steps; ++i)
    lowest = std::min(lowest, quiet_db(band.low_hz + (band.high_hz - band.low_hz) * i / steps));
  return energy_ratio(lowest - full_scale_db);
}

double spreading(double bark_distance) {
  // The shift of 0.474 puts the peak, about 0 dB, at distance 0. Far from the masker the level
  // falls by about 10 dB per Bark upwards and 25 dB downwards.
  const double d = bark_distance + 0.474;
  return energy_ratio(15.81 + 7.5 * d - 17.5 * std::sqrt(1 + d * d));
}

float energy_of(std::span<const float> lines) {
  return std::inner_product(lines.begin(), lines.end(), lines.begin(), 0.0f);
}

// The sum of ln(x^2 / mean + 1e-6). A double holds the product of 32 such terms, so few logarithms are taken.
double log_sum(std::span<const float> lines, double mean) {
  constexpr std::size_t terms_per_product = 32;
  const double scale = 1 / mean;
  double sum = 0;
  for (std::size_t first = 0; first < lines.size(); first += terms_per_product) {
    double product = 1;
    for (const double x : lines.subspan(first, std::min(terms_per_product, lines.size() - first))) {
      // The added 1e-6 keeps silent lines away from ln 0, and 32 such terms give 1e-192, well
      // within a double.
      product *= x * x * scale + 1e-6;
    }
    sum += std::log(product);
  }
  return sum;
}

// 0 for a flat spectrum, 1 for a lone tone. A narrow band is judged together with its neighbours.
float tonality(const Lines& lines, std::span<const BandInfo> bands, std::span<const float> energies,
               int index) {
  int first = index;
  int last = index;
  const auto line_count = [&] {
    return std::accumulate(&bands[first], &bands[last] + 1, 0,
                           [](int n, const BandInfo& band) { return n + band.size(); });
  };
  // Each round adds a neighbour on both sides, except past the ends of the list. A band of 4 lines
  // between two others of 4 is judged on 12.
  while (line_count() < fewest_lines_for_tonality) {
    first = std::max(first - 1, 0);
    last = std::min<int>(last + 1, std::ssize(bands) - 1);
  }
  const int count = line_count();
  const float mean = std::accumulate(&energies[first], &energies[last] + 1, 0.0f) / static_cast<float>(count);
  // Silence counts as noise, and leaving here avoids dividing by a zero mean in log_sum.
  if (mean <= 0) return 0;

  double logs = 0;
  for (int i = first; i <= last; ++i) logs += log_sum(bands[i].of(lines), mean);
  // The mean logarithm is the ratio of geometric to arithmetic mean in dB; -20 dB gives a tonality
  // of 0.5.
  const double flatness_db = 10 / std::log(10.0) * logs / count;
  return float(std::clamp(flatness_db / flatness_of_a_tone_db, 0.0, 1.0));
}

}  // namespace

PsychoModel::PsychoModel(std::span<const BandInfo> bands, int windows) : windows_(windows) {
  for (const auto& band : bands) windows_[band.window].push_back(band);
  // Window 0 stands for all windows: its bands supply the frequencies, and block_thresholds looks
  // up the model by band number alone.
  for (const auto& band : windows_[0]) {
    const double z = bark(band.centre_hz);
    auto& model = bands_.emplace_back(Band{.quiet = float(threshold_in_quiet(band)),
                                           .tone_masking_db = float(z + tone_masking_db_at_0_bark),
                                           .treble_weight = float(std::min(std::pow(z / top_bark, 3), 1.0))});
    for (const auto& masker : windows_[0])
      model.spread.push_back(float(spreading(z - bark(masker.centre_hz))));
  }
}

void PsychoModel::block_thresholds(const Lines& lines, int window, PerBand<float>& thresholds) const {
  const auto& block = windows_[window];
  std::array<float, long_band_count> energies{};
  for (const auto& band : block) energies[band.band] = energy_of(band.of(lines));

  for (const auto& band : block) {
    const auto& model = bands_[band.band];
    const float masker = std::inner_product(model.spread.begin(), model.spread.end(), energies.begin(), 0.0f);
    const float tone = tonality(lines, block, energies, band.band);
    // At 10 Bark a pure tone's offset is 24.5 dB, so a tonality of 0.5 gives 0.5 * 5.5 + 0.5 *
    // 24.5 = 15 dB.
    const float offset_db = (1 - tone) * noise_masking_db + tone * model.tone_masking_db;
    thresholds[band.band * windows_.size() + window] =
        std::max(masker * energy_ratio(-offset_db), model.quiet);
  }
}

PerBand<float> PsychoModel::granule_thresholds(const Lines& lines, float offset_db) const {
  PerBand<float> thresholds{};
  for (int window = 0; window < std::ssize(windows_); ++window) block_thresholds(lines, window, thresholds);
  for (std::size_t i = 0; i < bands_.size() * windows_.size(); ++i) {
    // The weight grows with the cube of the Bark value: an offset of 10 dB counts in full at 24
    // Bark, but only as 10 / 64 = 0.16 dB at 6. The threshold in quiet is already included, so it
    // moves too.
    thresholds[i] *= energy_ratio(bands_[i / windows_.size()].treble_weight * offset_db);
  }
  return thresholds;
}

}  // namespace zov::mp3
