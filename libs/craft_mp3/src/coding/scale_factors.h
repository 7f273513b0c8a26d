// Scale factors: how much finer than the global gain each band is quantised, and how that is stored.
#pragma once

#include "layout.h"

namespace zov::mp3 {

// A run of scale factors that are all written with the same number of bits.
struct ScaleFactorGroup {
  int count = 0;
  int bits = 0;
};

// A default-made record stands for no scale factors, and takes no bits.
struct ScaleFactors {
  // The gain steps by which a band lies below the global gain.
  int offset(std::size_t index, const BandInfo& band) const {
    return (values[index] << (scalefac_scale + 1)) + 8 * subblock_gain[band.window];
  }
  int part2_bits() const;

  PerBand<std::uint8_t> values{};  // the top band has none, and keeps 0
  std::array<int, short_windows> subblock_gain{};
  int scalefac_scale = 0;
  int scalefac_compress = 0;
  std::array<ScaleFactorGroup, 4> groups{};  // what `scalefac_compress` says
};

struct ScaleFactorChoice {
  ScaleFactors factors;
  int global_gain;
  bool limited;  // the factors' range forced the global gain below what the bands need
};

// Factors that quantise no band more coarsely than its step.
ScaleFactorChoice choose_scalefactors(const PerBand<int>& steps, BlockType type,
                                      const ScaleFactorBands& layout, int scalefac_scale);

}  // namespace zov::mp3
