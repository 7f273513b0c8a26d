/*
 * Keeps the song's stems and their mix in `synth.stems` and sends the engine a command for what
 * changes. The setters store first and send afterwards, so `push_stems` can send the audio,
 * levels, strips and EQ again from what is stored; the tempo and pitch ratios go out through
 * `set_stem_rate`. Whether the stems may sound is worked out anew by `stem_rate_matches` wherever
 * one of its inputs is set here.
 */
#include "synth/stem_mixer.h"

#include "synth/inserts.h"
#include "synth/output.h"
#include "synth/send.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

// Speed 1.2504 still fits stems prepared at 1.25; 1.251 does not.
constexpr double ratio_tolerance = 0.0005;

void clamp_inserts(std::span<synth::InsertSlot> slots) {
  for (auto& slot : slots) {
    if (slot) slot = slot->clamp();
  }
}

void push_level(SynthControl& synth, std::size_t stem) {
  const StemLevel level = synth.stems.levels[stem];
  send(synth, cmd::SetStemGain{stem, db_to_gain(level.gain_db), level.muted});
}

// Of the effects, only those are sent that differ from what the engine `holds`.
void push_stem_strip(SynthControl& synth, std::size_t stem, const synth::StemFx& holds) {
  const StemStripParams& strip = synth.stems.strips[stem];
  send(synth, cmd::SetStemPan{stem, strip.pan, strip.solo});
  send(synth, cmd::SetStemEq{strip.eq, stem});
  send(synth, cmd::SetStemFx{stem, strip.fx});

  // The chain and the rig are compared as one run of positions, the same numbering that the insert
  // commands carry.
  const auto before = insert_positions(holds.chain, holds.rig);
  const auto after = insert_positions(strip.fx.chain, strip.fx.rig);
  for (std::size_t position = 0; position < after.size(); ++position) {
    // Another kind needs a newly built effect. With the same kind only the values go, and the
    // running effect is kept.
    if (kind_of(before[position]) != kind_of(after[position])) {
      send(synth, cmd::SetStemInsert{stem, position, build_insert(after[position], synth.outputs.rate)});
    } else if (before[position] != after[position]) {
      // Two empty slots compare equal and never get here, so the dereference relies on `kind_of`
      // telling an empty slot from a filled one.
      send(synth, cmd::SetStemInsertParams{stem, position, *after[position]});
    }
  }
}

void push_stem_mode(SynthControl& synth) {
  send(synth, cmd::SetStemsOnly{synth.stems.mode});
  send(synth, cmd::SetStemsOn{stem_rate_matches(synth)});
}

}  // namespace

void load_song(SynthControl& synth, SharedStems stems, std::vector<StemLevel> levels) {
  synth.stems.audio = std::move(stems);  // the engine still shares the old ones, so they are not freed here
  synth.stems.levels = std::move(levels);
  synth.stems.strips = {};
  push_stems(synth);
}

void push_stems(SynthControl& synth) {
  send(synth, cmd::SetStems{synth.stems.audio});
  for (std::size_t stem = 0; stem < synth.stems.levels.size(); ++stem) push_level(synth, stem);
  send(synth, cmd::SetStemBusEq{synth.stems.eq});
  // Compared with an empty StemFx, each filled slot is built and sent, but an empty one sends
  // nothing: this counts on the engine holding no inserts for the stems.
  for (std::size_t stem = 0; stem < synth.stems.strips.size(); ++stem) push_stem_strip(synth, stem, {});
  push_stem_mode(synth);
}

void set_stem_mode(SynthControl& synth, bool on) {
  if (on == synth.stems.mode) return;
  if (on) {
    set_key(synth, 0);
    set_speed(synth, 1);
  } else {
    set_stem_eq(synth, {});
  }
  // Stored before the push, because `stem_rate_matches` reads it there.
  synth.stems.mode = on;
  push_stem_mode(synth);
}

void set_stem_rate(SynthControl& synth, double tempo, double pitch) {
  synth.stems.tempo = tempo;
  synth.stems.pitch = pitch;
  send(synth, cmd::SetStemTempo{tempo});
  send(synth, cmd::SetStemPitch{pitch});
  send(synth, cmd::SetStemsOn{stem_rate_matches(synth)});
}

bool stem_rate_matches(const SynthControl& synth) {
  // Without audio the answer is no, even in stem mode. In that mode neither the ratios nor the
  // `on` switch count.
  if (!synth.stems.audio) return false;
  if (synth.stems.mode) return true;
  return synth.stems.on && synth.transport.key == 0 &&
         std::abs(synth.transport.speed - synth.stems.tempo) < ratio_tolerance &&
         std::abs(1 - synth.stems.pitch) < ratio_tolerance;
}

void set_stems_on(SynthControl& synth, bool on) {
  synth.stems.on = on;
  send(synth, cmd::SetStemsOn{stem_rate_matches(synth)});
}

void set_stem_level(SynthControl& synth, std::size_t stem, StemLevel level) {
  if (stem >= synth.stems.levels.size()) return;
  synth.stems.levels[stem] = level;
  push_level(synth, stem);
}

void set_stem_fx(SynthControl& synth, std::size_t stem, StemStripParams strip) {
  if (stem >= synth.stems.strips.size()) return;
  // Clamped before the exchange, so that what is stored, sent and compared with next time are the
  // same values.
  clamp_inserts(strip.fx.chain);
  clamp_inserts(strip.fx.rig);
  const auto before = std::exchange(synth.stems.strips[stem], strip);
  push_stem_strip(synth, stem, before.fx);
}

void set_stem_eq(SynthControl& synth, const synth::EqCurve& curve) {
  synth.stems.eq = curve.clamp();
  send(synth, cmd::SetStemBusEq{synth.stems.eq});
}

}  // namespace zov::player
