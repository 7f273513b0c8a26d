// From samples to spectral lines: the polyphase filterbank, the MDCT and the alias-reduction butterflies.
#pragma once

#include "layout.h"

namespace zov::mp3 {

inline constexpr int subband_count = 32;
inline constexpr int slot_count = granule_size / subband_count;

// One value in every subband. Both transforms are sums of whole rows, which is what vectorises.
using SubbandRow = std::array<float, subband_count>;

// The transform of one channel, granule after granule.
class Transform {
 public:
  // A short granule's lines come with line k of window w at 3k + w.
  Lines next(std::span<const float, granule_size> samples, BlockType type);

 private:
  static constexpr int history_size = 512 - subband_count;

  std::array<float, history_size + granule_size> samples_{};  // oldest first
  std::array<SubbandRow, 2 * slot_count> slots_{};            // the previous granule's, then this one's
};

}  // namespace zov::mp3
