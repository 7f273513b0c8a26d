/*
 * Plans which slots the engine should have, and finds slots and strips by channel or piece. A plan
 * starts with base layers, one melodic and one for drums per entry that plays such channels.
 * Layers for program locks and for chosen drum pieces then take their programs or notes out of
 * those. Planning reads the rack and sends nothing. The lookups go by `rack.layers`, the layout
 * last sent, where a layer's position is its slot.
 */
#include "synth/slots.h"

#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "zov_synth/instrument/instrument.h"

namespace zov::player {
namespace {

using synth::ChannelSet;

constexpr ChannelSet drum_channel_only(1u << drum_channel);

std::vector<Layer> base_layers(const SynthControl& synth) {
  std::vector<Layer> layers;
  for (std::size_t font = 0; font < synth.rack.entries.size(); ++font) {
    ChannelSet played;
    for (std::size_t channel = 0; channel < channel_count; ++channel) {
      // Each channel has one effective entry, so it lands in a single base layer of the plan. An
      // empty optional equals no position, so with nothing loaded there are no layers.
      played[channel] = effective_font(synth, channel) == font;
    }
    const auto melodic = played & ~drum_channel_only;
    if (melodic.any()) layers.push_back({.font = font, .channels = melodic});
    if (played[drum_channel]) layers.push_back({.font = font, .channels = drum_channel_only, .drums = true});
  }
  return layers;
}

ChannelSet unpinned_channels(const SynthControl& synth) {
  ChannelSet channels;
  for (std::size_t channel = 0; channel < channel_count; ++channel)
    channels[channel] = !synth.rack.pins[channel];
  // The drums are taken out here, as program locks do not apply to them.
  return channels & ~drum_channel_only;
}

// One for each rack entry that a lock names, even when every channel is pinned and none is left to it.
std::map<std::size_t, Layer> lock_layers(const SynthControl& synth) {
  const auto channels = unpinned_channels(synth);
  Layer empty{.programs = {}, .channels = channels, .program_channels = channels};
  // Holds a preset index of the layer's own instrument for each locked program; the rest stay
  // unmapped.
  empty.program_map.emplace().fill(synth::unmapped_program);

  std::map<std::size_t, Layer> layers;
  for (const auto& [program, sound] : synth.rack.instruments) {
    const auto preset = resolve(synth, sound);
    // A lock whose entry is not loaded, or has no such preset, is passed over, and the base layer
    // goes on playing that program.
    if (!preset || program >= empty.programs.size()) continue;
    // Locks on the same entry share a layer: programs 5 and 9 both locked to entry 1 give one
    // layer with two programs set.
    Layer& layer = layers.try_emplace(sound.font, empty).first->second;
    layer.font = sound.font;
    layer.programs.set(program);
    (*layer.program_map)[program] = static_cast<std::uint16_t>(*preset);
  }
  return layers;
}

// One for each preset that some drum piece has chosen, by rack entry and preset.
std::map<std::pair<std::size_t, std::size_t>, Layer> piece_layers(const SynthControl& synth) {
  std::map<std::pair<std::size_t, std::size_t>, Layer> layers;
  for (std::size_t note = 0; note < synth::midi::key_count; ++note) {
    // Goes note by note because several notes can belong to one piece; each of them moves to the
    // layer of its preset.
    const auto& sound = synth.rack.pieces[index_of(synth::general_midi_drum_pieces[note])];
    const auto preset = sound ? resolve(synth, *sound) : std::nullopt;
    if (!preset) continue;
    const Layer empty{
        .font = sound->font, .preset = preset, .notes = {}, .channels = drum_channel_only, .drums = true};
    // Pieces that chose the same preset share a layer, and so a slot.
    layers.try_emplace({sound->font, *preset}, empty).first->second.notes.set(note);
  }
  return layers;
}

// Adds a layer, and takes what it plays from the base layers. When the engine has no slot left for it they
// keep that, so that nothing falls silent.
void add_replacement(std::vector<Layer>& layers, const Layer& added) {
  // Checked before any base layer is changed, or the sounds would be taken away with no slot to
  // play them.
  if (layers.size() == synth::max_slots) return;
  for (Layer& base : layers) {
    if (!base.is_base() || base.drums != added.drums) continue;
    if (added.drums) {
      base.notes &= ~added.notes;
    } else {
      base.programs &= ~added.programs;
      // A pinned channel is missing from `added.channels`, so it stays out of the set and loses no
      // program to the lock. The lock layers all have the same channels, so a second one sets the
      // same value.
      base.program_channels = base.channels & added.channels;
    }
  }
  // With every channel pinned, a lock layer has no channels and would take up a slot for nothing.
  if (added.channels.any()) layers.push_back(added);
}

}  // namespace

std::vector<Layer> plan_layers(const SynthControl& synth) {
  auto layers = base_layers(synth);
  // Locks come before pieces, so they get the free slots first when there are too few.
  for (const auto& [font, layer] : lock_layers(synth)) add_replacement(layers, layer);
  for (const auto& [sound, layer] : piece_layers(synth)) add_replacement(layers, layer);
  return layers;
}

// The song's key does not move the drums, where another note is another instrument.
synth::SlotLayout slot_layout(const Layer& layer, int key) {
  return {.programs = layer.programs,
          .drum_keys = layer.notes,
          .transpose = layer.drums ? 0 : key,
          .channels = layer.channels,
          .program_channels = layer.program_channels};
}

std::optional<std::size_t> base_slot(const SynthControl& synth, std::size_t channel) {
  if (channel >= channel_count) return std::nullopt;
  for (std::size_t slot = 0; slot < synth.rack.layers.size(); ++slot) {
    if (synth.rack.layers[slot].is_base() && synth.rack.layers[slot].channels[channel]) return slot;
  }
  return std::nullopt;
}

// One mixer strip can feed several slots: a channel's base layer and the lock layers that share
// the channel. Pieces have their strips behind `first_piece_strip` in each drum slot. An index out
// of range visits nothing.
void visit_strips_fed(const SynthControl& synth, StripKind kind, std::size_t index,
                      FunctionRef<void(EngineStrip)> visit) {
  const bool is_piece = kind == StripKind::piece;
  if (index >= (is_piece ? synth::drum_piece_count : channel_count)) return;
  for (std::size_t slot = 0; slot < synth.rack.layers.size(); ++slot) {
    const Layer& layer = synth.rack.layers[slot];
    if (is_piece && layer.drums) visit({slot, synth::first_piece_strip + index});
    if (!is_piece && layer.channels[index]) visit({slot, index});
  }
}

std::vector<EngineStrip> strips_fed(const SynthControl& synth, StripKind kind, std::size_t index) {
  std::vector<EngineStrip> strips;
  visit_strips_fed(synth, kind, index, [&](EngineStrip strip) { strips.push_back(strip); });
  return strips;
}

// Turns a stored choice into an index of the instrument as it is now. The first match wins if a
// bank and program occur twice.
std::optional<std::size_t> resolve(const SynthControl& synth, const PresetRef& sound) {
  if (sound.font >= synth.rack.entries.size() || !synth.rack.entries[sound.font].font) return std::nullopt;
  const auto& presets = synth.rack.entries[sound.font].font->presets;
  for (std::size_t index = 0; index < presets.size(); ++index) {
    if (presets[index].bank == sound.bank && presets[index].program == sound.program) return index;
  }
  return std::nullopt;
}

}  // namespace zov::player
