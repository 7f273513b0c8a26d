/*
 * Writes a whole mix style into the stem strips and levels, and reports which one stands.
 * `apply_multitrack_mix_style` leaves a `StemStyle` in `app.mix.stem_style` with the song, the
 * genre and the style; `shown_stem_style` and `remember_genre_stem_mix` act only while that record
 * still fits the song. A style's gain is an offset from the song's own base gain, added when the
 * style is applied and subtracted when a genre's mix is remembered, so that one mix serves songs
 * with different base gains.
 */
#include "mix/stem_styles.h"

#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "app/app.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "gear/voicing.h"
#include "mix/genre.h"
#include "mix/mix_memory.h"
#include "mix/strip_list.h"
#include "stems/stems.h"
#include "synth/stem_mixer.h"

namespace zov::player {
namespace {

struct LiveRow {
  gear::RoleVoicing voicing;
  float pan = 0;
};

// The stage sound, in role order.
const std::array<LiveRow, gear::role::count> live_style = {{
    {{true, -18, 3, 3, {2.5f, -1.5f, 1, 0}, 0.06f}, 0},         // kick
    {{true, -18, 3, 2.5f, {0, 0, 2, 1.5f}, 0.18f}, 0},          // snare
    {{false, -18, 3, 1, {2, 0, 1.5f, 0}, 0.15f}, -0.3f},        // tom1
    {{false, -18, 3, 1, {2, 0, 1.5f, 0}, 0.15f}, 0.3f},         // tom2
    {{false, -18, 3, -3, {0, 0, 0, 2}, 0.05f}, 0.25f},          // hihat
    {{false, -18, 3, -2, {0, 0, 0, 2.5f}, 0.12f}, -0.2f},       // cymbals
    {{true, -20, 3.5f, 2.5f, {2, -1, 0, 0}, 0}, 0},             // bass
    {{false, -18, 3, 0, {0, -2, 1.5f, 1.5f}, 0.18f}, -0.4f},    // guitar1
    {{false, -18, 3, -2, {0, -2, 1.5f, 1.5f}, 0.18f}, 0.4f},    // guitar2
    {{false, -18, 3, -2, {0, -1.5f, 1, 1.5f}, 0.2f}, 0.25f},    // keys
    {{false, -18, 3, -3, {0, -1.5f, 0, 2}, 0.28f}, -0.3f},      // strings
    {{false, -18, 3, -1, {0, -1, 1.5f, 1.5f}, 0.22f}, 0.3f},    // brass
    {{false, -18, 3, -3, {0, 0, 1, 1.5f}, 0.14f}, 0.35f},       // perc
    {{false, -18, 3, -4, {0, -1.5f, 0.5f, 1}, 0.16f}, -0.35f},  // other
    {{true, -24, 4, 2, {-1.5f, 0, 2, 2.5f}, 0.28f}, 0},         // lead
    {{true, -22, 3.5f, -2, {0, -2, 1, 2}, 0.35f}, 0},           // backing
}};

// Without compression the threshold and the ratio are set to -18 and 3 whatever the row holds.
// Reverb alone still switches the effects on.
gear::AmpPreset from_voicing(const gear::RoleVoicing& row, float pan) {
  return {.eq = row.curve(),
          .gain_db = row.gain_db,
          .pan = pan,
          .fx = {.on = row.comp || row.reverb > 0,
                 .comp = row.comp,
                 .thr_db = row.comp ? row.thr_db : -18,
                 .ratio = row.comp ? row.ratio : 3,
                 .reverb = row.reverb}};
}

// Numbers past the last genre share the last one's key.
std::string genre_key(std::size_t genre) {
  return fmt::format("g{}", std::min(genre, genre_count - 1));
}

// The smaller of the two sizes, so that one stem number is a valid index into both the levels and
// the roles.
std::size_t stem_count(const App& app) {
  return std::min(app.synth.stems.levels.size(), app.stems.roles.size());
}

float base_gain(const App& app, std::size_t stem) {
  return stem < app.stems.gains.size() ? app.stems.gains[stem] : 0.0f;
}

// With nothing playing, only a style that was applied with nothing playing matches.
bool belongs_to_song(const App& app, const StemStyle& state) {
  const auto& current = app.playing.current;
  return current ? state.uid == current->song.uid : !state.uid;
}

}  // namespace

void apply_multitrack_mix_style(App& app, std::size_t style) {
  const auto genre = current_genre(app);
  std::vector<config::StemSave> remembered;
  if (style == stem_style::genre)
    if (const auto kept = app.settings.style.stem_genres.find(genre_key(genre));
        kept != app.settings.style.stem_genres.end())
      remembered = kept->second;
  for (std::size_t stem = 0; stem < stem_count(app); ++stem) {
    const auto& id = app.stems.roles[stem];
    if (!id) continue;
    const auto role = stem_role(app, *id);
    // For `plain` this stays as it is, so the strip gets the preset's default EQ, pan and effects.
    gear::AmpPreset preset{.fx = {}};
    if (style == stem_style::master) {
      preset = from_voicing(gear::ROLE_BASE[role], 0);
    } else if (style == stem_style::live) {
      preset = from_voicing(live_style[role].voicing, live_style[role].pan);
    } else if (style == stem_style::genre) {
      const auto kept = std::find_if(remembered.begin(), remembered.end(),
                                     [&](const config::StemSave& save) { return save.slot == role; });
      // A role with nothing kept under this genre falls back to the genre's default rig.
      preset = kept == remembered.end() ? gear::default_rig(genre, role)
                                        : gear::AmpPreset{kept->eq, kept->gain_db, kept->pan, kept->fx};
    }
    const float base = base_gain(app, stem);
    // An offset cannot push a stem outside -40 to 12 dB: a base of 10 with an offset of 3 ends at
    // 12. The plain style passes the base on without these limits.
    const float gain = style == stem_style::plain ? base : std::clamp(base + preset.gain_db, -40.0f, 12.0f);
    set_stem_level(app.synth, stem, {.gain_db = gain, .muted = app.synth.stems.levels[stem].muted});
    set_stem_fx(app.synth, stem, {.eq = preset.eq.clamp(), .pan = preset.pan, .fx = preset.fx});
  }
  const auto& current = app.playing.current;
  // The genre is noted whatever the style. `remember_genre_stem_mix` files the host's changes
  // under this one, even if another genre has been chosen since.
  app.mix.stem_style = StemStyle{current ? std::optional(current->song.uid) : std::nullopt, genre, style};
}

std::optional<std::size_t> shown_stem_style(const App& app) {
  const auto& state = app.mix.stem_style;
  if (!state || !belongs_to_song(app, *state)) return std::nullopt;
  if (state->style == stem_style::genre && state->genre != current_genre(app)) return std::nullopt;
  return state->style;
}

void remember_genre_stem_mix(App& app) {
  const auto& state = app.mix.stem_style;
  if (!app.playing.current || !state || !belongs_to_song(app, *state) || state->style != stem_style::genre ||
      is_mix_locked(app))
    return;
  auto& genres = app.settings.style.stem_genres;
  const auto key = genre_key(state->genre);
  const auto kept = genres.find(key);
  // The list below starts as a copy of this, so entries for stems that the present song lacks
  // survive.
  const std::vector<config::StemSave> stored =
      kept == genres.end() ? std::vector<config::StemSave>{} : kept->second;
  auto list = stored;
  for (std::size_t stem = 0; stem < stem_count(app); ++stem) {
    const auto& id = app.stems.roles[stem];
    if (!id) continue;
    const auto& level = app.synth.stems.levels[stem];
    const StemStripParams strip = stem < stem_strip_count ? app.synth.stems.strips[stem] : StemStripParams{};
    // The reverse of the sum made when the style was applied: a level of 1 over a base of -2 is
    // kept as 3.
    config::StemSave save{.slot = *id,
                          .gain_db = level.gain_db - base_gain(app, stem),
                          .mute = level.muted,
                          .pan = strip.pan,
                          .solo = strip.solo,
                          .eq = strip.eq,
                          .fx = strip.fx};
    const auto same = std::find_if(list.begin(), list.end(),
                                   [&](const config::StemSave& each) { return each.slot == save.slot; });
    if (same == list.end())
      list.push_back(save);
    else
      *same = save;
  }
  // An unchanged mix leaves the settings alone, which matters in a call made once a frame.
  // Comparing before the sort works because an update keeps an entry's place and a new entry
  // changes the length.
  if (list == stored) return;
  std::sort(list.begin(), list.end(),
            [](const config::StemSave& a, const config::StemSave& b) { return a.slot < b.slot; });
  genres[key] = std::move(list);
}

}  // namespace zov::player
