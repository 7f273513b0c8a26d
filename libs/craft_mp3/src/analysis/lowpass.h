// The treble that a bit rate cannot afford, as a gain for each line.
#pragma once

#include "layout.h"

namespace zov::mp3 {

Lines lowpass_curve(std::span<const BandInfo> bands, std::uint32_t kbps_per_channel);

}  // namespace zov::mp3
