// Recorded audio that the engine plays as it is: a song's stems, and sounds played once.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "zov_base/ring.h"

namespace zov::synth {

struct Stem {
  std::vector<float> left;
  std::vector<float> right;  // empty for a mono stem
  double offset = 0;         // the song time of the first sample, in seconds
  float rate = 48000;
  std::optional<std::uint8_t> replaces_channel;  // its notes are dropped while this stem is heard
};

using StemSet = std::vector<Stem>;
using SharedStems = std::shared_ptr<const StemSet>;

// Mono, at the engine's rate.
using SharedClip = std::shared_ptr<const std::vector<float>>;

// The metronome on its way to a device of its own: mono, at the engine's rate. The engine drops what does
// not fit, so the capacity bounds the backlog.
using ClickQueue = Ring<float>;
inline constexpr std::size_t click_queue_capacity = 48000;

}  // namespace zov::synth
