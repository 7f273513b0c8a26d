/*
 * Decides which mix a song starts with, and keeps the general mix apart from it. `choose_song_mix`
 * works out the general mix from the live strips and `app.mix`, empties that memory, and then
 * loads either the locked mix or the general one with the file's changes added. Both paths fill
 * the memory again, which is how the next song finds its way back. `hand_made_mix` and
 * `general_mix` read the same memory but change neither it nor the synth.
 */
#include "mix/mix_memory.h"

#include <algorithm>

#include "app/app.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"
#include "zov_song/records.h"

namespace zov::player {
namespace {

MixerState live_mix(const SynthControl& synth) {
  return {.channels = synth.mixer.channels, .kit = synth.mixer.kit, .fx = synth.mixer.fx};
}

// A stored mix brings its room and its chorus, but never their return levels.
synth::FxParams without_returns(synth::FxParams fx) {
  fx.reverb_return = fx.chorus_return = 0;
  return fx;
}

// A mix set aside in `mix_to_restore` wins over the live strips, which then hold a locked song's
// mix.
MixerState mix_between_songs(const App& app) {
  const MixMemory& memory = app.mix;
  const MixerState mix = memory.mix_to_restore ? *memory.mix_to_restore : hand_made_mix(app);
  // Once the user has worked on the mix of a song's file, it is theirs.
  const auto& undo = memory.song_mix_undo;
  // The comparison is exact and covers the whole mix. If a file raised a channel from -2 to 1 dB
  // and nothing was touched, -2 returns; if any strip was moved since, the 1 dB stays too.
  return undo && undo->applied == mix ? undo->previous : mix;
}

// Replaces all the strip's inserts. An effect with an unknown name is skipped without using up a
// slot, and effects beyond the last slot are dropped.
void set_inserts(synth::StripParams& strip, std::span<const song::FxMix> effects) {
  const auto& names = synth::insert_kind_names;
  strip.fx = {};
  strip.fx_bypass = false;
  auto slot = strip.fx.begin();
  for (const song::FxMix& effect : effects) {
    const auto name = std::ranges::find(names, effect.kind);
    if (name == names.end() || slot == strip.fx.end()) continue;
    // The enum value is the name's position in `insert_kind_names`, so the two must stay in the
    // same order.
    const auto kind = static_cast<synth::InsertKind>(name - names.begin());
    *slot++ = synth::InsertParams{.kind = kind, .bypass = effect.bypass, .values = effect.values};
  }
}

// Gain and sends add to the general mix, while pan and inserts replace it when given. A file can
// mute a strip but not unmute it. Sends stay within -1 to 1: 0.8 plus 0.5 gives 1.
void add_strip_mix(synth::StripParams& strip, const song::StripMix& mix) {
  strip.gain_db += mix.gain_db;
  if (mix.pan) strip.pan = *mix.pan;
  strip.mute |= mix.mute;
  strip.reverb_add = bounded(strip.reverb_add + mix.reverb_add, -1, 1);
  strip.chorus_add = bounded(strip.chorus_add + mix.chorus_add, -1, 1);
  if (!mix.fx.empty()) set_inserts(strip, mix.fx);
}

void apply_file_mix(App& app, const MixerState& general, const song::Mix& from_file) {
  auto channels = general.channels;
  for (const song::StripMix& strip : from_file.strips) {
    // The range check guards the index into `channels`; the drum channel keeps its general strip
    // whatever the file says.
    if (strip.ch < channel_count && strip.ch != drum_channel) add_strip_mix(channels[strip.ch], strip);
  }
  load_strips(app.synth, channels, general.kit);
  // Must be read before `apply_strip_changes` mutes the locked parts: `hand_made_mix` lifts those
  // mutes, and the two have to be equal for the undo to work.
  const MixerState applied = live_mix(app.synth);
  if (channels != general.channels) app.mix.song_mix_undo = {.applied = applied, .previous = general};
  app.mix.mix_before_lock = applied;
  apply_strip_changes(app);

  if (from_file.key) set_key(app.synth, *from_file.key);
  if (from_file.speed) set_speed(app.synth, *from_file.speed);
}

// Copies as far as the shorter list reaches. With 10 stored strips over 14, the last 4 keep the
// general mix.
template <class Strips>
Strips overlaid(Strips strips, std::span<const synth::StripParams> on_top) {
  std::copy_n(on_top.begin(), std::min(on_top.size(), strips.size()), strips.begin());
  return strips;
}

void apply_locked_mix(App& app, const MixerState& general, const config::SongMix& locked) {
  SynthControl& synth = app.synth;
  app.mix.mix_to_restore = general;
  load_strips(synth, overlaid(general.channels, locked.channels), overlaid(general.kit, locked.kit));
  apply_strip_changes(app);  // the locked parts stay muted in a song whose mix is locked too
  if (locked.fx) set_send_fx(synth, without_returns(*locked.fx));
  for (std::size_t channel = 0; channel < std::min(locked.pins.size(), channel_count); ++channel) {
    if (locked.pins[channel] && channel != drum_channel) pick_preset(synth, channel, *locked.pins[channel]);
  }
  set_key(synth, locked.key);
  set_speed(synth, locked.speed);
  notify(app.toasts, "ใช้มิกเซอร์ที่ล็อคไว้กับเพลงนี้");
}

}  // namespace

// The general mix has to be worked out first, since it depends on the memory that is emptied
// below.
void choose_song_mix(App& app, std::string_view uid, const song::Mix& from_file) {
  MixerState general = mix_between_songs(app);
  // Only after a locked mix, whose room may have replaced the general one. The sends go out with
  // zero return levels, so `general.fx` is read back to match what the mixer now holds.
  if (app.mix.mix_to_restore) {
    set_send_fx(app.synth, without_returns(general.fx));
    general.fx = app.synth.mixer.fx;
  }
  app.mix = {};
  reset_strips(app.synth);  // for the pins of the song before

  if (const auto* const locked = find_song_mix(app.settings, uid)) {
    apply_locked_mix(app, general, *locked);
  } else {
    apply_file_mix(app, general, from_file);
  }
}

// Works on a copy, so the changes stay on the live strips.
MixerState hand_made_mix(const App& app) {
  MixerState mix = live_mix(app.synth);
  // In the reverse of the order in which a song gets them.
  undo_stage_layout(mix, app.mix.stage);
  undo_strip_changes(mix.channels, app.mix.auto_eq_strips);
  undo_strip_changes(mix.channels, app.mix.pending_strips);
  for (const auto [kind, index] : app.mix.part_muted) {
    (kind == StripKind::channel ? mix.channels[index] : mix.kit[index]).mute = false;
  }
  return mix;
}

MixerState general_mix(const App& app) {
  MixerState mix = mix_between_songs(app);
  for (auto& strip : mix.channels) strip.solo = false;
  for (auto& strip : mix.kit) strip.solo = false;
  return mix;
}

}  // namespace zov::player
