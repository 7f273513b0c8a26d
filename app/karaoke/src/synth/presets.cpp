/*
 * Turns routing, pins and program locks into engine commands, and reads back from the live
 * snapshots which preset sounds on a channel. A change is stored in the rack first. `apply_rack`
 * then rebuilds the slots if the layout differs, and `push_pin` tells the base slot what the
 * channel is pinned to. The readers start at the channel's base slot and go on to a lock's slot
 * when that one plays the current program. A preset index means something only within its own
 * instrument, so it has to be dropped or resolved again when the instrument changes.
 */
#include "synth/presets.h"

#include "synth/rack.h"
#include "synth/send.h"
#include "synth/slots.h"
#include "zov_base/text.h"
#include "zov_base/unicode.h"
#include "zov_synth/engine/engine_live.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::player {
namespace {

using synth::ChannelSnapshot;
using synth::Preset;

// Says nothing of the sound, so it is not shown.
constexpr std::string_view placeholder_sample_name = "(no sample name)";

// The caller answers for `font`: the entry must exist and be loaded. An index past the end gives
// null.
const Preset* preset_at(const SynthControl& synth, std::size_t font, std::size_t index) {
  const auto& presets = synth.rack.entries[font].font->presets;
  return index < presets.size() ? &presets[index] : nullptr;
}

const Preset* sounding_preset(const SynthControl& synth, std::size_t slot, std::size_t channel) {
  return preset_at(synth, synth.rack.layers[slot].font,
                   synth.live.slots[slot].channels[channel].load().preset);
}

// The drums are pinned by bank and program, which outlast a change of instrument.
void pick_drum_preset(SynthControl& synth, std::optional<std::size_t> index) {
  const auto font = effective_font(synth, drum_channel);
  const Preset* const preset = font && index ? preset_at(synth, *font, *index) : nullptr;
  // Cleared first, so that no choice, no loaded instrument and an index past the end all leave the
  // drums unpinned.
  synth.rack.drum_lock.reset();
  if (preset) synth.rack.drum_lock.emplace(preset->bank, preset->program);
}

}  // namespace

// Routing is read and not changed, so a channel goes back to its own entry once that has loaded.
// With routing 2, entry 0 and entry 2 still loading and entry 1 loaded, the answer is 1 for now.
std::optional<std::size_t> effective_font(const SynthControl& synth, std::size_t channel) {
  if (channel >= channel_count) return std::nullopt;
  const auto routed = synth.rack.routing[channel];
  if (routed < synth.rack.entries.size() && synth.rack.entries[routed].font) return routed;
  for (std::size_t font = 0; font < synth.rack.entries.size(); ++font) {
    if (synth.rack.entries[font].font) return font;
  }
  return std::nullopt;
}

void route_all_channels(SynthControl& synth, std::size_t font) {
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    // A channel that is already routed there keeps its pin. On the others the pin goes, since its
    // index would pick an unrelated preset of the new instrument.
    if (std::exchange(synth.rack.routing[channel], font) == font) continue;
    // The layout may stay the same, and the engine must lose the pin all the same.
    if (std::exchange(synth.rack.pins[channel], std::nullopt)) push_pin(synth, channel);
  }
  apply_rack(synth);
}

// The pin is stored before `apply_rack`, because the plan leaves pinned channels out of the lock
// layers. The drums need no new plan: their lock is not part of any layer. `push_pin` comes last
// for the case where the layout stays the same and no rebuild has sent the pin.
void pick_preset(SynthControl& synth, std::size_t channel, std::optional<std::size_t> preset) {
  if (channel >= channel_count) return;
  if (channel == drum_channel) {
    pick_drum_preset(synth, preset);
  } else {
    synth.rack.pins[channel] = preset;
    apply_rack(synth);  // program locks pass over a pinned channel
  }
  push_pin(synth, channel);
}

// An empty choice is sent too, which frees the channel. Without a base slot nothing is sent; the
// pin waits in the rack, and `replace_slots` pushes it with the next slots.
void push_pin(SynthControl& synth, std::size_t channel) {
  if (const auto slot = base_slot(synth, channel)) {
    send(synth,
         cmd::SetChannelPreset{channel_choice(synth, channel), *slot, static_cast<std::uint8_t>(channel)});
  }
}

std::optional<std::size_t> channel_choice(const SynthControl& synth, std::size_t channel) {
  if (channel != drum_channel) return channel < channel_count ? synth.rack.pins[channel] : std::nullopt;
  const auto font = effective_font(synth, channel);
  if (!font || !synth.rack.drum_lock) return std::nullopt;
  // Looked up anew at each call. An instrument without that bank and program gives nothing, but
  // the lock stays for a later one that has it.
  return resolve(synth, {*font, synth.rack.drum_lock->first, synth.rack.drum_lock->second});
}

void lock_programs(SynthControl& synth, std::uint8_t first, std::uint8_t last,
                   std::optional<PresetRef> choice) {
  // The counter is wider than `last`: a `std::uint8_t` would wrap from 255 to 0 and the loop would
  // not end.
  for (unsigned number = first; number <= last; ++number) {
    const std::uint8_t program = number & 0x7F;
    // The entry may still be loading. The lock is stored all the same, and the plan passes over it
    // until it resolves.
    if (choice && choice->font < synth.rack.entries.size()) {
      synth.rack.instruments[program] = *choice;
    } else {
      synth.rack.instruments.erase(program);
    }
  }
  apply_rack(synth);
}

// Without a program from the song, the channel counts as being on program 0. If program 5 is
// locked, a channel on 5 gets the lock's slot and one on 6 its base slot. A pinned channel is in
// no lock layer's `program_channels`, so it gets the base slot as well.
std::optional<std::size_t> channel_slot(const SynthControl& synth, std::size_t channel) {
  const auto base = base_slot(synth, channel);
  if (!base) return std::nullopt;
  const auto told = synth.live.slots[*base].channels[channel].load().program;
  const std::size_t program = told == ChannelSnapshot::no_program ? 0 : told & 0x7F;
  for (std::size_t slot = 0; slot < synth.rack.layers.size(); ++slot) {
    const Layer& layer = synth.rack.layers[slot];
    if (layer.program_map && layer.program_channels[channel] && layer.programs[program]) return slot;
  }
  return base;
}

// Bank and program are those of the preset that plays, which under a lock or pin can differ from
// what the song asked for.
std::optional<PresetRef> channel_preset_info(const SynthControl& synth, std::size_t channel) {
  const auto slot = channel_slot(synth, channel);
  const Preset* const preset = slot ? sounding_preset(synth, *slot, channel) : nullptr;
  if (!preset) return std::nullopt;
  return PresetRef{synth.rack.layers[*slot].font, preset->bank, preset->program};
}

std::optional<std::string> channel_preset_name(const SynthControl& synth, std::size_t channel) {
  const auto base = base_slot(synth, channel);
  if (!base) return std::nullopt;
  const auto state = synth.live.slots[*base].channels[channel].load();
  if (channel != drum_channel && state.program == ChannelSnapshot::no_program && !state.fixed)
    return std::nullopt;
  // `channel_slot` falls back to the base slot, which was found above, so it has a value here.
  const Preset* const preset = sounding_preset(synth, *channel_slot(synth, channel), channel);
  if (!preset) return std::nullopt;
  return std::string(clean_preset_name(preset->name));
}

std::string_view clean_preset_name(std::string_view name) {
  // Trimmed for the comparison alone; any other name comes back with its spaces, as a view of the
  // caller's text.
  return equals_ignoring_ascii_case(trim(name), placeholder_sample_name) ? "" : name;
}

std::vector<PresetLabel> preset_name_list(std::span<const Preset> presets, PresetFilter filter) {
  std::vector<PresetLabel> labels;
  for (std::size_t index = 0; index < presets.size(); ++index) {
    const Preset& preset = presets[index];
    const auto kind = preset.bank == synth::drum_bank ? PresetFilter::drums : PresetFilter::melodic;
    if (filter != PresetFilter::all && filter != kind) continue;
    // `index` is the position in the whole list, not among the labels, so it can be used as a pin.
    // Presets 0:0, 128:0 and 0:1 filtered to melodic give indexes 0 and 2.
    labels.push_back(
        {index, fmt::format("{:03}:{:03}  {}", preset.bank, preset.program, clean_preset_name(preset.name))});
  }
  return labels;
}

}  // namespace zov::player
