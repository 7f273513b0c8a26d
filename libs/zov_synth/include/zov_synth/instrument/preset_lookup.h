// From a bank select and a program change to a preset. Nothing here allocates, so the audio thread may ask.
#pragma once

#include <optional>
#include <span>

#include "zov_synth/instrument/instrument.h"

namespace zov::synth {

struct PresetMatch {
  std::size_t index = 0;
  bool substitute = false;  // the instrument lacks the preset that was asked for

  bool operator==(const PresetMatch&) const = default;
};

// Nothing when no preset suits; the channel then keeps the one it has.
std::optional<PresetMatch> find_preset(const Instrument& instrument, bool drum_channel, std::uint8_t bank_msb,
                                       std::uint8_t bank_lsb, std::uint8_t program);

// Of the drum presets that have a kick, a snare or a closed hi-hat, the one nearest to `program`.
std::optional<std::size_t> find_drum_preset(std::span<const Preset> presets, std::uint8_t program);

// `find_drum_preset`, or failing that the drum bank's program 0, or failing that any of its presets.
std::optional<std::size_t> find_any_drum_preset(std::span<const Preset> presets, std::uint8_t program);

}  // namespace zov::synth
