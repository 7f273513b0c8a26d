/*
 * Turns a granule's spectrum into signed integers, a global gain and a Huffman plan. The
 * constructor stores |x|^0.75 and the peak of each band, which the later passes read.
 * perceptual_granule finds the coarsest quiet gain for each band, has choose_scalefactors turn
 * those gains into factors and a global gain, then calls quantize_to_budget. That search tries
 * gains through quantize_and_count, which works on magnitudes only; signs come back once a gain is
 * settled.
 */
#include "coding/quantize.h"

#include <algorithm>
#include <cmath>

#include "coding/huffman_tables.h"

namespace zov::mp3 {
namespace {

constexpr int top_gain = 255;
constexpr int lowest_gain = -(15 * 4 + 7 * 8);  // global gain 0, less the largest offset of a band
constexpr int most_granule_bits = 4095;
// Added before truncation, so a scaled value rounds up from a fraction of 0.5946: 1.59 becomes 1
// and 1.60 becomes 2.
constexpr float rounding = 0.4054f;

class PowerTables {
 public:
  // Index 0 stands for lowest_gain, -116, because a band's offset can take its gain below zero. At
  // gain 214 the step is 2 and the factor 0.595: a line of 16 has 16^0.75 = 8, is quantised to 5,
  // and decodes to 5^(4/3) * 2, about 17.1.
  PowerTables() {
    for (int gain = lowest_gain; gain <= top_gain; ++gain) {
      factors_[gain - lowest_gain] = float(std::exp2(-0.1875 * (gain - unity_gain)));
      steps_[gain - lowest_gain] = float(std::exp2(0.25 * (gain - unity_gain)));
    }
    for (int n = 0; n <= largest_magnitude; ++n) pow43_[n] = float(std::pow(n, 4.0 / 3));
  }

  float factor(int gain) const { return factors_[gain - lowest_gain]; }  // for |x|^0.75
  float step(int gain) const { return steps_[gain - lowest_gain]; }      // for n^(4/3)
  float pow43(int n) const { return pow43_[n]; }

 private:
  std::array<float, top_gain - lowest_gain + 1> factors_;
  std::array<float, top_gain - lowest_gain + 1> steps_;
  std::array<float, largest_magnitude + 1> pow43_;
};

const PowerTables& powers() {
  static const PowerTables tables;
  return tables;
}

}  // namespace

Quantiser::Quantiser(const Spectrum& spectrum, const ScaleFactorBands& layout)
    : spectrum_(spectrum), layout_(layout), bands_(layout.bands(spectrum.type)) {
  for (int i = 0; i < granule_size; ++i) {
    const float root = std::sqrt(std::abs(spectrum.lines[i]));
    pow34_[i] = root * std::sqrt(root);
  }
  for (std::size_t band = 0; band < bands_.size(); ++band)
    peaks_[band] = std::ranges::max(bands_[band].of(pow34_));
}

bool Quantiser::overflows(std::size_t band, int gain) const {
  // The peak answers for the whole band. Callers test this before they quantise, since a larger
  // magnitude would index past pow43_ and has no Huffman code.
  return peaks_[band] * powers().factor(gain) + rounding > largest_magnitude;
}

// A gain that overflows is too fine, so it does not count as noisy.
bool Quantiser::too_noisy(std::size_t band, int gain) const {
  if (overflows(band, gain)) return false;
  const auto& tables = powers();
  const float factor = tables.factor(gain);
  const float step = tables.step(gain);
  const float allowed = spectrum_.thresholds[band];
  float noise = 0;
  // Squared errors only add up, so stopping once the threshold is passed cannot change the answer.
  for (int i = bands_[band].start; i < bands_[band].end && noise <= allowed; ++i) {
    const float error =
        std::abs(spectrum_.lines[i]) - tables.pow43(static_cast<int>(pow34_[i] * factor + rounding)) * step;
    noise += error * error;
  }
  return noise > allowed;
}

// The coarsest gain at which the band alone keeps its noise hidden.
int Quantiser::band_step(std::size_t band) const {
  if (!too_noisy(band, top_gain)) return top_gain;
  if (too_noisy(band, 0)) return 0;
  int quiet = 0;
  // Bisects with `quiet` passing and `noisy` failing throughout, until the two are neighbours.
  for (int noisy = top_gain; noisy - quiet >= 2;) {
    const int gain = (quiet + noisy) / 2;
    (too_noisy(band, gain) ? noisy : quiet) = gain;
  }
  return quiet;
}

GranuleInfo Quantiser::perceptual_granule() const {
  PerBand<int> steps{};
  for (std::size_t band = 0; band < bands_.size(); ++band) steps[band] = band_step(band);

  const auto fine = choose_scalefactors(steps, spectrum_.type, layout_, 0);
  const auto granule = quantize_to_budget(fine.factors, most_granule_bits, fine.global_gain);
  if (!fine.limited) return granule;

  // Factors in steps of 4 instead of 2 reach further but less precisely, so they are tried only
  // when the fine ones ran out of range, and win only with fewer bits.
  const auto wide = choose_scalefactors(steps, spectrum_.type, layout_, 1);
  const auto rival = quantize_to_budget(wide.factors, most_granule_bits, wide.global_gain);
  return rival.part2_3_length() < granule.part2_3_length() ? rival : granule;
}

// Leaves magnitudes in `ix`.
bool Quantiser::quantize_and_count(GranuleInfo& granule, int gain, int budget, Split split) const {
  // An overflow returns early and leaves `ix` partly overwritten, with the gain and plan of an
  // earlier attempt.
  for (std::size_t band = 0; band < bands_.size(); ++band) {
    const int band_gain = gain - granule.factors.offset(band, bands_[band]);
    if (overflows(band, band_gain)) return false;
    const float factor = powers().factor(band_gain);
    const int end = bands_[band].end;
    for (int i = bands_[band].start; i < end; ++i)
      granule.ix[i] = static_cast<int>(pow34_[i] * factor + rounding);
  }
  granule.global_gain = gain;
  granule.huffman = plan_huffman(granule.ix, spectrum_.type, layout_, split);
  return granule.part2_3_length() <= budget;
}

GranuleInfo Quantiser::quantize_to_budget(const ScaleFactors& factors, int budget, int min_gain) const {
  budget = std::min(budget, most_granule_bits);
  // Factors that would alone exceed the budget are dropped, and every band then uses the global
  // gain.
  GranuleInfo granule{.block_type = spectrum_.type,
                      .factors = factors.part2_bits() <= budget ? factors : ScaleFactors{}};

  int gain = std::min(min_gain, top_gain);
  // Bisects for the finest gain that fits, without ever trying top_gain itself. The last attempt
  // may have been at another gain, so the loop after this one quantises again at the result, and
  // moves coarser if that does not fit.
  for (int fitting = top_gain; gain < fitting;) {
    const int middle = (gain + fitting) / 2;
    if (quantize_and_count(granule, middle, budget, Split::standard)) {
      fitting = middle;
    } else {
      gain = middle + 1;
    }
  }
  while (gain <= top_gain && !quantize_and_count(granule, gain, budget, Split::best)) ++gain;
  if (gain > top_gain) return {.block_type = spectrum_.type};

  for (int i = 0; i < granule_size; ++i)
    granule.ix[i] = spectrum_.lines[i] < 0 ? -granule.ix[i] : granule.ix[i];
  return granule;
}

}  // namespace zov::mp3
