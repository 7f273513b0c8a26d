/*
 * Keeps the engine's slots in line with the rack. `rack.layers` mirrors the slots by position, so
 * each change to it goes together with the matching command. `apply_rack` compares a fresh plan
 * with that mirror and rebuilds on a difference, while `rebuild_slots` does so regardless. A
 * rebuild takes out all slots, adds the planned ones and sends strips, groups and pins again,
 * since the new slots know nothing of them. Removing an entry moves the later ones down, so the
 * stored positions are shifted along.
 */
#include "synth/rack.h"

#include "app/jobs.h"
#include "config/bank_list.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/send.h"
#include "synth/slots.h"
#include "synth/transport.h"
#include "zov_base/path.h"
#include "zov_synth/instrument/preset_lookup.h"

namespace zov::player {
namespace {

// Names slot 0 each time, once per mirrored layer, as the slots behind it move down.
void remove_slots(SynthControl& synth) {
  for (; !synth.rack.layers.empty(); synth.rack.layers.pop_back()) send(synth, cmd::RemoveSlot{0});
}

// The layer's entry must be loaded, which holds for the layers of a plan.
void add_slot(SynthControl& synth, const Layer& layer) {
  const auto& font = synth.rack.entries[layer.font].font;
  const auto start_preset = layer.drums ? find_any_drum_preset(font->presets, 0).value_or(0) : 0;
  // The position that the new slot will have, so it is taken before the layer joins the mirror.
  const auto slot = synth.rack.layers.size();
  send(synth, cmd::AddSlot{make_slot(font, start_preset, slot_layout(layer, synth.transport.key))});
  if (layer.program_map) {
    send(synth, cmd::SetProgramMap{std::make_unique<synth::ProgramMap>(*layer.program_map), slot});
  }
  if (layer.preset) send(synth, cmd::SetChannelPreset{layer.preset, slot, drum_channel});
  synth.rack.layers.push_back(layer);
}

// `layers` must not be `rack.layers` itself, which is emptied first. The pins come after the slots
// because `push_pin` finds its slot through the new mirror.
void replace_slots(SynthControl& synth, const std::vector<Layer>& layers) {
  remove_slots(synth);
  for (const Layer& layer : layers) add_slot(synth, layer);

  synth.engine->strip_kinds.clear();
  push_all_strips(synth);
  for (std::size_t group = 0; group < mixer_group_count; ++group) push_group(synth, group);
  for (std::size_t channel = 0; channel < channel_count; ++channel) push_pin(synth, channel);
  chase_song(synth);
}

// False when the sound was of the removed entry itself.
bool follow_removal(std::size_t& position, std::size_t removed) {
  // With entry 1 removed, position 2 becomes 1 and 0 stays. Position 1 itself becomes 0, and the
  // caller drops the choice.
  const auto moved = config::position_after_removal(position, removed);
  position = moved.value_or(0);
  return moved.has_value();
}

// Call it once per removal, as each call shifts the positions again. A channel of the removed
// entry falls to position 0 and loses its pin, which was an index into the instrument that goes.
void forget_entry(SynthControl& synth, std::size_t index) {
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    if (follow_removal(synth.rack.routing[channel], index)) continue;
    synth.rack.pins[channel].reset();
    if (channel == drum_channel) synth.rack.drum_lock.reset();
  }
  for (auto lock = synth.rack.instruments.begin(); lock != synth.rack.instruments.end();) {
    lock = follow_removal(lock->second.font, index) ? std::next(lock) : synth.rack.instruments.erase(lock);
  }
  for (auto& piece : synth.rack.pieces) {
    if (piece && !follow_removal(piece->font, index)) piece.reset();
  }
}

// A bank that was not there at the start and that the host takes out since it came back stays out.
void forget_absent_bank(AbsentBanks& absent, std::string_view path) {
  const auto same = [&](std::string_view other) { return path::equal(other, path); };
  std::erase_if(absent.paths, same);
  for (auto& route : absent.routes) {
    if (route && same(*route)) route.reset();
  }
  std::erase_if(absent.instruments, [&](const config::SavedInstrument& saved) { return same(saved.font); });
  std::erase_if(absent.pieces, [&](const config::SavedPiece& saved) { return same(saved.font); });
}

}  // namespace

std::optional<std::size_t> find_in_rack(const SynthControl& synth, std::string_view path) {
  for (std::size_t index = 0; index < synth.rack.entries.size(); ++index) {
    if (path::equal(synth.rack.entries[index].path, path)) return index;
  }
  return std::nullopt;
}

// The path is read before the entry is moved away. A load still pending goes with its entry, so
// its result is not taken.
void remove_soundfont(SynthControl& synth, std::size_t index) {
  if (index >= synth.rack.entries.size()) return;
  forget_absent_bank(synth.rack.absent, synth.rack.entries[index].path);
  forget_entry(synth, index);
  drop_on_low_priority(std::move(synth.rack.entries[index]));
  synth.rack.entries.erase(synth.rack.entries.begin() + static_cast<std::ptrdiff_t>(index));
  // A comparison of layers could miss this change. If all channels play entry 0 and it is removed,
  // the next entry becomes 0 and the plan looks the same, while the slots still hold the old
  // instrument.
  rebuild_slots(synth);
}

void apply_rack(SynthControl& synth) {
  if (const auto layers = plan_layers(synth); layers != synth.rack.layers) replace_slots(synth, layers);
}

void rebuild_slots(SynthControl& synth) {
  replace_slots(synth, plan_layers(synth));
}

}  // namespace zov::player
