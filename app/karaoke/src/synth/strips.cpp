// The channel, drum-piece and group strips of mixer.h.
#include "synth/inserts.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "synth/send.h"
#include "synth/slots.h"

namespace zov::player {
namespace {

using synth::StripParams;

// At or below this level the drum channel's fader counts as fully down.
constexpr float fader_bottom_db = -60;

// The engine plays drums through the pieces' strips alone, so each carries the drum channel's settings too.
StripParams under_drum_channel(StripParams piece, const StripParams& drums) {
  // A plain sum would let a raised piece through a closed fader: +6 dB with the drums at -60 would
  // give -54. Above the bottom the two add up, so +3 with -10 gives -7.
  piece.gain_db = drums.gain_db <= fader_bottom_db ? fader_bottom_db : piece.gain_db + drums.gain_db;
  piece.pan += drums.pan;
  piece.reverb_add += drums.reverb_add;
  piece.chorus_add += drums.chorus_add;
  piece.mute |= drums.mute;
  piece.solo |= drums.solo;
  // The piece's own effect wins, and the drum channel's fills only an empty slot. The rig is not
  // merged.
  for (std::size_t slot = 0; slot < piece.fx.size(); ++slot) {
    if (!piece.fx[slot]) piece.fx[slot] = drums.fx[slot];
  }
  // The sums above can leave their ranges, so the clamp comes last.
  return piece.clamp();
}

// What the engine gets, worked out on a copy: the melody switch and the low-spec bypass never
// reach the stored strip, so the host's settings return when they are turned off. The index must
// already be checked.
StripParams as_heard(const SynthControl& synth, StripKind kind, std::size_t index) {
  StripParams strip = kind == StripKind::piece
                          ? under_drum_channel(synth.mixer.kit[index], synth.mixer.channels[drum_channel])
                          : synth.mixer.channels[index];
  if (kind == StripKind::channel && index == melody_channel && synth.mixer.melody_off) strip.mute = true;
  if (synth.mixer.lowspec) {
    std::ranges::for_each(strip.fx, bypass_if_costly);
    std::ranges::for_each(strip.rig, bypass_if_costly);
  }
  return strip;
}

// An effect is built only where its kind changes. New values alone travel with the strip, and keep its tail.
void replace_changed_kinds(std::span<const synth::InsertSlot> wanted, BuiltKinds& built, float rate,
                           auto send_insert) {
  for (std::size_t position = 0; position < wanted.size(); ++position) {
    const auto kind = kind_of(wanted[position]);
    // Records the new kind while comparing, so pushing the same strip again builds nothing.
    // `built` has to match what the engine holds in this very slot, and needs a place for each
    // wanted position.
    if (std::exchange(built[position], kind) != kind)
      send_insert(position, build_insert(wanted[position], rate));
  }
}

void push_pieces(SynthControl& synth) {
  for (std::size_t piece = 0; piece < synth.mixer.kit.size(); ++piece)
    push_strip(synth, StripKind::piece, piece);
}

void store_clamped(std::span<const StripParams> given, std::span<StripParams> stored) {
  // A short list leaves the remaining strips as they were; entries beyond the stored ones are
  // ignored.
  for (std::size_t i = 0; i < std::min(given.size(), stored.size()); ++i) stored[i] = given[i].clamp();
}

}  // namespace

// The range check for the functions here that take a kind and an index. The pointer leads to the
// stored strip, without the changes of `as_heard`.
const StripParams* find_strip(const SynthControl& synth, StripKind kind, std::size_t index) {
  if (kind == StripKind::piece) return index < synth.mixer.kit.size() ? &synth.mixer.kit[index] : nullptr;
  return index < synth.mixer.channels.size() ? &synth.mixer.channels[index] : nullptr;
}

void set_strip(SynthControl& synth, StripKind kind, std::size_t index, const StripParams& strip) {
  if (!find_strip(synth, kind, index)) return;
  (kind == StripKind::piece ? synth.mixer.kit[index] : synth.mixer.channels[index]) = strip.clamp();
  push_strip(synth, kind, index);
  // Each piece's strip has the drum channel's settings folded in, so a change there must be sent
  // through all of them.
  if (kind == StripKind::channel && index == drum_channel) push_pieces(synth);
}

void load_strips(SynthControl& synth, std::span<const StripParams> channels,
                 std::span<const StripParams> kit) {
  // Both lists are stored before anything is sent, because a piece's strip is worked out from the
  // kit and the drum channel together.
  store_clamped(channels, synth.mixer.channels);
  store_clamped(kit, synth.mixer.kit);
  push_all_strips(synth);
}

void reset_strips(SynthControl& synth) {
  // The kit and the groups keep their settings; the pieces are still sent again, since the drum
  // channel under them has changed.
  synth.mixer.channels = {};
  synth.rack.pins = {};
  push_all_strips(synth);
  apply_rack(synth);  // the program locks now reach the channels that were pinned
  for (std::size_t channel = 0; channel < channel_count; ++channel) push_pin(synth, channel);
}

void set_melody_off(SynthControl& synth, bool off) {
  synth.mixer.melody_off = off;
  push_strip(synth, StripKind::channel, melody_channel);
}

bool any_strip_muted_or_soloed(const SynthControl& synth) {
  // Looks at the stored strips, so a melody silenced by `set_melody_off` does not count as muted.
  const auto is_marked = [](const StripParams& strip) { return strip.mute || strip.solo; };
  return std::ranges::any_of(synth.mixer.channels, is_marked) ||
         std::ranges::any_of(synth.mixer.kit, is_marked);
}

void push_strip(SynthControl& synth, StripKind kind, std::size_t index) {
  if (!find_strip(synth, kind, index)) return;
  const auto params = as_heard(synth, kind, index);
  // Held here rather than in a list: a fader sends this with every move.
  synth::InsertSlots<synth::fx_slot_count + synth::rig_slot_count> inserts{};
  // The effects come first and the rig after them, so the rig's first slot is position
  // fx_slot_count. `strip_kinds` counts the same way.
  std::ranges::copy(params.rig, std::ranges::copy(params.fx, inserts.begin()).out);
  visit_strips_fed(synth, kind, index, [&](EngineStrip at) {
    // Each slot has its own record of kinds and gets its own built effects. They go out before
    // SetStrip, so that the values arrive when an effect of the right kind is in place.
    replace_changed_kinds(inserts, synth.engine->strip_kinds[at], synth.outputs.rate,
                          [&](auto position, auto insert) {
                            send(synth, cmd::SetStripInsert{at.slot, at.strip, position, std::move(insert)});
                          });
    send(synth, cmd::SetStrip{at.slot, at.strip, params});
  });
}

void push_all_strips(SynthControl& synth) {
  for (std::size_t channel = 0; channel < channel_count; ++channel)
    push_strip(synth, StripKind::channel, channel);
  push_pieces(synth);
}

void set_group(SynthControl& synth, std::size_t group, const synth::GroupParams& params) {
  if (group >= synth.mixer.groups.size()) return;
  synth.mixer.groups[group] = params.clamp();
  push_group(synth, group);
}

void push_group(SynthControl& synth, std::size_t group) {
  if (group >= synth.mixer.groups.size()) return;
  const auto& params = synth.mixer.groups[group];
  // The same order as for a strip: changed kinds first, then the values. A group has a single
  // record of kinds, as it is not spread over slots.
  replace_changed_kinds(params.fx, synth.engine->group_kinds[group], synth.outputs.rate,
                        [&](auto position, auto insert) {
                          send(synth, cmd::SetGroupInsert{group, position, std::move(insert)});
                        });
  send(synth, cmd::SetGroup{group, params});
}

}  // namespace zov::player
