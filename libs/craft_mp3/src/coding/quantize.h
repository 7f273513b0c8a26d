// Quantises one granule of one channel: as coarsely as its thresholds allow, or into a budget of bits.
#pragma once

#include "analysis/analyser.h"
#include "coding/huffman_plan.h"
#include "coding/scale_factors.h"

namespace zov::mp3 {

// The gain at which a line of 1 is quantised to 1. Each step up is 1.5 dB coarser.
inline constexpr int unity_gain = 210;

struct GranuleInfo {
  int part2_3_length() const { return factors.part2_bits() + huffman.part3_bits; }

  BlockType block_type = BlockType::normal;
  int global_gain = unity_gain;
  ScaleFactors factors;
  HuffmanPlan huffman;
  Quantised ix{};
};

// Refers to its spectrum and layout, which must outlive it.
class Quantiser {
 public:
  Quantiser(const Spectrum& spectrum, const ScaleFactorBands& layout);

  GranuleInfo perceptual_granule() const;
  // The finest gain from `min_gain` on that fits; silence when none does.
  GranuleInfo quantize_to_budget(const ScaleFactors& factors, int budget, int min_gain) const;

 private:
  bool overflows(std::size_t band, int gain) const;
  bool too_noisy(std::size_t band, int gain) const;
  int band_step(std::size_t band) const;
  bool quantize_and_count(GranuleInfo& granule, int gain, int budget, Split split) const;

  const Spectrum& spectrum_;
  const ScaleFactorBands& layout_;
  std::span<const BandInfo> bands_;
  Lines pow34_;             // |x|^0.75
  PerBand<float> peaks_{};  // of pow34_
};

}  // namespace zov::mp3
