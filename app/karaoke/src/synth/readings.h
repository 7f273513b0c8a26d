// What the engine is doing on a channel or strip right now, for display. Nothing here locks.
#pragma once

#include "synth/mixer.h"
#include "synth/synth_control.h"
#include "zov_synth/dsp/stereo.h"

namespace zov::player {

struct LiveProgram {
  std::uint8_t program = 0;
  std::uint8_t bank = 0;

  bool operator==(const LiveProgram&) const = default;
};

// Nothing until the channel has had a program change.
std::optional<LiveProgram> channel_live_program(const SynthControl& synth, std::size_t channel);
// The song's own pan, -1 to 1.
float channel_pan(const SynthControl& synth, std::size_t channel);
// The loudest of the engine's strips that this one feeds. The drum channel shows its loudest piece.
synth::Frame strip_peaks(const SynthControl& synth, StripKind kind, std::size_t index);

}  // namespace zov::player
