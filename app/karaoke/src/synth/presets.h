// Which sound each channel plays: routing, pins and program locks, and what is sounding now.
// A channel that does not exist is ignored, and reads as nothing.
#pragma once

#include <span>

#include "synth/rack.h"
#include "synth/synth_control.h"

namespace zov::synth {
struct Preset;
}

namespace zov::player {

// The routed entry when it is loaded, else the first that is.
std::optional<std::size_t> effective_font(const SynthControl& synth, std::size_t channel);
void route_all_channels(SynthControl& synth, std::size_t font);

// Pins the channel to a preset of its instrument; with none it follows the song again.
void pick_preset(SynthControl& synth, std::size_t channel, std::optional<std::size_t> preset);
void push_pin(SynthControl& synth, std::size_t channel);
std::optional<std::size_t> channel_choice(const SynthControl& synth, std::size_t channel);

// Replaces the programs from `first` to `last` on every channel without a pin; with none, frees them.
void lock_programs(SynthControl& synth, std::uint8_t first, std::uint8_t last,
                   std::optional<PresetRef> choice);

std::optional<std::size_t> channel_slot(const SynthControl& synth, std::size_t channel);
std::optional<PresetRef> channel_preset_info(const SynthControl& synth, std::size_t channel);
// Nothing for a melodic channel on which neither the song nor a pin has chosen a sound.
std::optional<std::string> channel_preset_name(const SynthControl& synth, std::size_t channel);

std::string_view clean_preset_name(std::string_view name);

enum class PresetFilter { all, melodic, drums };

struct PresetLabel {
  std::size_t index = 0;
  std::string label;  // "128:005  Name"
};

std::vector<PresetLabel> preset_name_list(std::span<const synth::Preset> presets, PresetFilter filter);

}  // namespace zov::player
