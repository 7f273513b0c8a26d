// The master section and the engine-wide settings of mixer.h.
#include "config/settings.h"
#include "synth/inserts.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/output.h"
#include "synth/send.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

constexpr std::int32_t widest_tuning = 1200;  // cents
constexpr std::int32_t longest_decay = 3000;  // milliseconds
constexpr std::uint8_t highest_enhance_mode = 2;
constexpr std::array<std::size_t, 3> voices_by_steadiness = {128, 64, 32};

// Works on a copy: low-spec mode bypasses what is sent, while the stored effect stays as it was
// set and is heard again when the mode ends.
synth::InsertSlot master_fx_as_heard(const SynthControl& synth, std::size_t slot) {
  auto insert = synth.mixer.inserts[slot];
  if (synth.mixer.lowspec) bypass_if_costly(insert);
  return insert;
}

// Fits a list of any length to the engine's bands: missing ones get `fallback`, and those beyond
// the last band are dropped.
synth::MasterEqValues eq_values(std::span<const float> given, float fallback) {
  synth::MasterEqValues values;
  values.fill(fallback);
  std::copy_n(given.begin(), std::min(given.size(), values.size()), values.begin());
  return values;
}

PerPiece<std::int32_t> clamped(PerPiece<std::int32_t> values, std::int32_t low, std::int32_t high) {
  for (auto& value : values) value = std::clamp(value, low, high);
  return values;
}

// The divisor turns stored units into the engine's: 250 milliseconds over 1000 becomes 0.25, while
// cents go through with 1.
synth::PieceValues piece_values(const PerPiece<std::int32_t>& given, float divisor) {
  synth::PieceValues values{};
  std::ranges::transform(given, values.begin(),
                         [=](auto value) { return static_cast<float>(value) / divisor; });
  return values;
}

void push_master_eq(SynthControl& synth) {
  const MasterEq& eq = synth.mixer.master_eq;
  send(synth, cmd::SetMasterEq{eq_values(eq.gains, 0), eq_values(eq.qs, config::default_master_eq_q), eq.on});
}

void push_auto_level(SynthControl& synth) {
  send(synth, cmd::SetLeveler{synth.mixer.auto_level.target_db, synth.mixer.auto_level.on});
}

// Low-spec mode sends 0 but leaves the stored mode alone, so that turning it off brings the mode
// back.
void push_enhance_mode(SynthControl& synth) {
  send(synth, cmd::SetEnhancerMode{synth.mixer.lowspec ? std::uint8_t{0} : synth.mixer.enhance_mode});
}

void push_master_chain(SynthControl& synth) {
  for (std::size_t slot = 0; slot < synth.mixer.inserts.size(); ++slot) push_master_fx(synth, slot);
}

}  // namespace

// Mostly calls the setters with their own stored values. The leveler and the enhancer go through
// their push functions instead, since `set_auto_level` and `set_enhance_mode` send nothing for a
// value that is already stored.
void push_engine_settings(SynthControl& synth) {
  set_master_volume(synth, synth.mixer.volume);
  push_master_eq(synth);
  push_auto_level(synth);
  set_midi_loud(synth, synth.mixer.midi_loud);
  push_enhance_mode(synth);
  set_send_fx(synth, synth.mixer.fx);
  push_master_chain(synth);
  set_kit_tune(synth, synth.mixer.kit_tune);
  set_kit_decay(synth, synth.mixer.kit_decay);
  set_audio_steady(synth, synth.mixer.audio_steady);
}

// Builds a new effect object for the current output rate, so it has to run again when that rate
// changes. An empty slot sends null.
void push_master_fx(SynthControl& synth, std::size_t slot) {
  if (slot >= synth.mixer.inserts.size()) return;
  send(synth, cmd::SetMasterInsert{slot, build_insert(master_fx_as_heard(synth, slot), synth.outputs.rate)});
}

void set_master_fx(SynthControl& synth, std::size_t slot, const synth::InsertSlot& insert) {
  if (slot >= synth.mixer.inserts.size()) return;
  // Has to be worked out before the next line overwrites the stored slot. An effect of the same
  // kind only gets new parameters; another kind, or an emptied slot, goes through
  // `push_master_fx`.
  const bool same_effect = insert && kind_of(synth.mixer.inserts[slot]) == insert->kind;
  synth.mixer.inserts[slot] = insert ? synth::InsertSlot(insert->clamp()) : std::nullopt;
  if (!same_effect) return push_master_fx(synth, slot);
  send(synth, cmd::SetMasterInsertParams{slot, *master_fx_as_heard(synth, slot)});
}

void set_send_fx(SynthControl& synth, const synth::FxParams& fx) {
  synth.mixer.fx = fx.clamp();
  send(synth, cmd::SetFx{synth.mixer.fx});
}

// Volume 0.8 gives a gain of 1, and 0.4 gives 0.25, about -12 dB. From 0.001 down, -120 dB is
// sent.
void set_master_volume(SynthControl& synth, float volume) {
  synth.mixer.volume = bounded(volume, 0, 1);
  send(synth, cmd::SetMasterGain{db_to_gain(volume_db(synth.mixer.volume))});
}

// The lists are stored at the length they come in; `eq_values` fits them to the bands on sending.
void set_master_eq(SynthControl& synth, std::span<const float> gains, std::span<const float> qs, bool on) {
  synth.mixer.master_eq = {{gains.begin(), gains.end()}, {qs.begin(), qs.end()}, on};
  push_master_eq(synth);
}

void set_kit_tune(SynthControl& synth, const PerPiece<std::int32_t>& cents) {
  synth.mixer.kit_tune = clamped(cents, -widest_tuning, widest_tuning);
  send(synth, cmd::SetPieceTune{piece_values(synth.mixer.kit_tune, 1)});
}

void set_kit_decay(SynthControl& synth, const PerPiece<std::int32_t>& milliseconds) {
  synth.mixer.kit_decay = clamped(milliseconds, 0, longest_decay);
  send(synth, cmd::SetPieceDecay{piece_values(synth.mixer.kit_decay, 1000)});
}

// Level 1 allows 64 voices and turns on the cheaper interpolation. A level of 5 is stored as 2,
// which keeps the table index in range and allows 32.
void set_audio_steady(SynthControl& synth, std::uint8_t level) {
  synth.mixer.audio_steady = std::min<std::uint8_t>(level, voices_by_steadiness.size() - 1);
  send(synth, cmd::SetVoiceLimit{voices_by_steadiness[synth.mixer.audio_steady]});
  send(synth, cmd::SetCheapInterp{level > 0});
}

void set_midi_loud(SynthControl& synth, float loudness) {
  synth.mixer.midi_loud = loudness;
  send(synth, cmd::SetMidiLoudness{loudness});
}

void set_low_spec(SynthControl& synth, bool on) {
  // The new value is stored first, because the pushes below read it to decide what to send.
  if (std::exchange(synth.mixer.lowspec, on) == on) return;
  push_enhance_mode(synth);
  push_master_chain(synth);
  push_all_strips(synth);
}

void set_auto_level(SynthControl& synth, AutoLevel level) {
  // Limited before the comparison: a caller that asks for -40 every frame matches the stored -30
  // and sends nothing after the first time.
  level.target_db = bounded(level.target_db, -30, -6);
  if (std::exchange(synth.mixer.auto_level, level) != level) push_auto_level(synth);
}

void set_enhance_mode(SynthControl& synth, std::uint8_t mode) {
  mode = std::min(mode, highest_enhance_mode);
  if (std::exchange(synth.mixer.enhance_mode, mode) != mode) push_enhance_mode(synth);
}

}  // namespace zov::player
