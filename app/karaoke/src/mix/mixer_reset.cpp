/*
 * Puts the mixer back to its defaults, in the synth, the settings and the mix memory alike.
 * `reset_mixer` takes off the stage layout and the sound locks first, then clears tuning, master
 * inserts, style settings and strips, and leaves the stems for last. The music style in force is
 * read before it is cleared, because `reset_stems` needs it to find the stem mix stored for that
 * style.
 */
#include "mix/mixer_reset.h"

#include <fmt/format.h>
#include <algorithm>

#include "app/app.h"
#include "config/settings.h"
#include "mix/drum_locks.h"
#include "mix/genre.h"
#include "mix/genre_presets.h"
#include "mix/mix_memory.h"
#include "mix/stage_layout.h"
#include "stems/stem_mix.h"
#include "stems/stems.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/rack.h"
#include "synth/stem_mixer.h"

namespace zov::player {
namespace {

void free_locked_sounds(SynthControl& synth) {
  // The same programs, 32 to 39, that `part_mutes.cpp` counts as bass.
  if (bass_locked(synth)) lock_programs(synth, 32, 39, std::nullopt);
  for (auto& piece : synth.rack.pieces) {
    if (!piece) continue;
    piece.reset();
    apply_rack(synth);
  }
  if (synth.rack.drum_lock) {
    synth.rack.drum_lock.reset();
    push_pin(synth, drum_channel);
  }
}

// Does nothing unless stems are in use. Levels return to the song's own gains, and a muted stem
// stays muted. A studio song's stems get plain strips, others the default EQ for their name.
void reset_stems(App& app, std::size_t genre_before) {
  const bool studio = app.stems.stem_song_on;
  if (!studio && !app.stems.song_stems_on) return;
  for (std::size_t stem = 0; stem < app.synth.stems.levels.size(); ++stem) {
    // A stem beyond the list of gains gets 0 dB.
    const float base = stem < app.stems.gains.size() ? app.stems.gains[stem] : 0.0f;
    set_stem_level(app.synth, stem, {.gain_db = base, .muted = app.synth.stems.levels[stem].muted});
    StemStripParams strip;
    if (!studio) strip.eq = default_eq_curve(stem < app.stems.names.size() ? app.stems.names[stem] : "");
    set_stem_fx(app.synth, stem, strip);
  }
  if (!studio) return;
  app.mix.stem_style.reset();
  // The mix kept for the style in force, which the reset has just left.
  app.settings.style.stem_genres.erase(fmt::format("g{}", std::min(genre_before, genre_count - 1)));
}

}  // namespace

void reset_mixer(App& app, ShowPass) {
  SynthControl& synth = app.synth;
  config::Settings& settings = app.settings;
  apply_stage_layout(app, 0);
  free_locked_sounds(synth);
  if (std::ranges::any_of(synth.mixer.kit_tune, [](auto cents) { return cents != 0; }))
    set_kit_tune(synth, {});
  if (std::ranges::any_of(synth.mixer.kit_decay, [](auto ms) { return ms != 0; })) set_kit_decay(synth, {});
  for (std::size_t slot = 0; slot < synth::master_slot_count; ++slot)
    set_master_fx(synth, slot, std::nullopt);
  genre_presets::reset_groups(synth);

  // Has to come before `settings.style.genre` is set to 0 below.
  const auto genre_before = current_genre(app);
  settings.style.drum_preset.reset();
  settings.style.room = 0;
  settings.style.level_memory.clear();
  settings.style.chan_offsets.clear();
  if (settings.style.genre != 0) {
    settings.style.genre = 0;
    apply_genre_font(app);
  }
  for (std::size_t channel = 0; channel < channel_count; ++channel)
    set_strip(synth, StripKind::channel, channel, {});
  for (std::size_t piece = 0; piece < synth::drum_piece_count; ++piece)
    set_strip(synth, StripKind::piece, piece, {});
  // Must follow the two loops: empty strips carry no mute, so mutes set earlier would be lost
  // while `part_muted` still listed them.
  apply_strip_changes(app);  // the parts locked in the settings stay muted
  // The automatic EQ went with the strips; an old record would make `hand_made_mix` undo changes
  // that are no longer there.
  app.mix.auto_eq_strips = {};
  set_send_fx(synth, {});
  for (std::size_t group = 0; group < mixer_group_count; ++group)
    set_group(synth, group, synth::GroupParams{}.clamp());
  set_master_volume(synth, 0.8f);
  reset_stems(app, genre_before);
}

}  // namespace zov::player
