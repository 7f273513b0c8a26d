/*
 * Condenses the engine's live snapshots, which are kept per slot, into one value per channel or
 * strip. Program and pan come from the channel's base slot, while peaks are the maximum over all
 * the slots that the strip feeds.
 */
#include "synth/readings.h"

#include "synth/mixer.h"
#include "synth/slots.h"
#include "zov_synth/engine/engine_live.h"

namespace zov::player {
namespace {

using synth::ChannelSnapshot;
using synth::Frame;

// A channel that no slot plays reads as one that the song has not touched.
ChannelSnapshot channel_state(const SynthControl& synth, std::size_t channel) {
  const auto slot = base_slot(synth, channel);
  return slot ? synth.live.slots[*slot].channels[channel].load() : ChannelSnapshot{};
}

// A peak that is not a number is passed over.
Frame max_strip_levels(const SynthControl& synth, const std::vector<EngineStrip>& strips, Frame most) {
  for (const EngineStrip at : strips) {
    const Frame peak = synth.live.slots[at.slot].strip_peaks[at.strip].load();
    // The order of the arguments matters: `std::max` returns its first one when the comparison
    // with a NaN is false.
    most = {std::max(most.left, peak.left), std::max(most.right, peak.right)};
  }
  return most;
}

}  // namespace

std::optional<LiveProgram> channel_live_program(const SynthControl& synth, std::size_t channel) {
  const auto state = channel_state(synth, channel);
  if (state.program == ChannelSnapshot::no_program) return std::nullopt;
  return LiveProgram{state.program, state.bank_msb};
}

float channel_pan(const SynthControl& synth, std::size_t channel) {
  // 64 is the centre and 127 gives 1. 0 would give -64/63, a little below -1, hence the clamp.
  return std::clamp(static_cast<float>(channel_state(synth, channel).pan - 64) / 63, -1.0f, 1.0f);
}

Frame strip_peaks(const SynthControl& synth, StripKind kind, std::size_t index) {
  if (kind == StripKind::piece || index != drum_channel) {
    return max_strip_levels(synth, strips_fed(synth, kind, index), {});
  }
  // The running maximum goes through each piece in turn. An index out of range feeds no strip and
  // reads as silence.
  Frame most;
  for (std::size_t piece = 0; piece < synth.mixer.kit.size(); ++piece) {
    most = max_strip_levels(synth, strips_fed(synth, StripKind::piece, piece), most);
  }
  return most;
}

}  // namespace zov::player
