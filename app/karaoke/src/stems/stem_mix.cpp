/*
 * Sets the engine's strips for stems that are already loaded, from the mix locked to the song or
 * else from defaults. Stems of studio and MIDI songs are matched to saved records by their slot. A
 * painted song has no slots and goes by its preferences and the guide vocal switch.
 * capture_stems() reads the strips back in the form that restore_stem_mix() takes.
 */
#include "stems/stem_mix.h"

#include <algorithm>

#include "app/app.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "stems/stems.h"
#include "synth/stem_mixer.h"
#include "zov_base/numeric.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

constexpr float lowest_painted_db = -60;
constexpr float highest_painted_db = 12;

// Null when no song is playing as well as when the song has no locked mix.
const config::SongMix* locked_mix(const App& app) {
  return app.playing.current ? find_song_mix(app.settings, app.playing.current->song.uid) : nullptr;
}

std::optional<config::StemSave> capture_stem(const SynthControl& synth, std::size_t stem,
                                             std::optional<std::size_t> slot) {
  if (!slot || stem >= synth.stems.levels.size()) return std::nullopt;
  const auto level = synth.stems.levels[stem];
  // A stem past the last strip still has a level of its own, and is saved with a default strip.
  const auto strip = stem < stem_strip_count ? synth.stems.strips[stem] : StemStripParams{};
  return config::StemSave{.slot = *slot,
                          .gain_db = level.gain_db,
                          .mute = level.muted,
                          .pan = strip.pan,
                          .solo = strip.solo,
                          .eq = strip.eq,
                          .fx = strip.fx};
}

// Two tracks may have one role: the second of them takes the second record of that slot, if there is one.
const config::StemSave* saved_for(const Stems& stems, std::size_t stem,
                                  std::span<const config::StemSave> saved) {
  const auto slot = stems.roles[stem];
  auto earlier = std::ranges::count(std::span(stems.roles).first(stem), slot);
  const config::StemSave* found = nullptr;
  for (const auto& record : saved) {
    // The count drops at each record of the slot, and the last one taken wins. For a second guitar
    // it starts at 1: the first record is taken, then the second replaces it, and a third is
    // refused at -1. With a single record both guitars share it. The count must be signed for
    // this, and a stem without a slot matches nothing.
    if (record.slot == slot && earlier-- >= 0) found = &record;
  }
  return found;
}

void restore_stem(SynthControl& synth, std::size_t stem, const config::StemSave& saved) {
  set_stem_level(synth, stem, {.gain_db = saved.gain_db, .muted = saved.mute});
  set_stem_fx(synth, stem, {.eq = saved.eq, .pan = saved.pan, .fx = saved.fx, .solo = saved.solo});
}

// Needs `guide_vocal` to be set. With `mix`, the guide switches between the two stems, so exactly
// one sounds. With separate channels the music keeps playing and the guide adds the vocal. A
// stereo song has one stem, which is never muted here.
bool is_painted_stem_muted(const Stems& stems, std::size_t stem) {
  const bool guide = *stems.guide_vocal;
  // In the layout `mix` the vocal channel has the music too, which would otherwise sound twice.
  if (stem == 0) return guide && stems.painted_layout == song::ChannelLayout::mix;
  return !guide && stems.painted_layout != song::ChannelLayout::stereo;
}

}  // namespace

// Each gain belongs to the frequency at the same index. The name must match exactly once the
// spaces around it are gone, so "bass" gets the general curve.
synth::EqCurve default_eq_curve(std::string_view stem_name) {
  if (const auto name = trim(stem_name); name == "Bass" || name == verbatim("เบส")) {
    return {.gains = {0, -2, -1, 1, 0, -1, -2, -4}, .freqs = {35, 250, 400, 800, 1600, 2800, 5000, 8000}};
  }
  return {.gains = {-6, -2, -2.5, 0, 0, -2, 1.5, 1}, .freqs = {100, 250, 400, 800, 1600, 2800, 5000, 10000}};
}

void restore_stem_mix(App& app) {
  const auto& stems = app.stems;
  const auto* const mix = locked_mix(app);
  for (std::size_t i = 0; i < stems.roles.size(); ++i) {
    if (const auto* const saved = mix ? saved_for(stems, i, mix->stems) : nullptr) {
      restore_stem(app.synth, i, *saved);
    } else if (stems.song_stems_on) {
      set_stem_fx(app.synth, i, {.eq = default_eq_curve(stems.names[i])});
    }
  }
  restore_guide_vocal(app);
}

std::vector<config::StemSave> capture_stems(const App& app) {
  std::vector<config::StemSave> saved;
  for (std::size_t i = 0; i < app.stems.roles.size(); ++i) {
    // Records keep the order of the stems, by which saved_for() tells two tracks of one role
    // apart.
    if (const auto stem = capture_stem(app.synth, i, app.stems.roles[i])) saved.push_back(*stem);
  }
  return saved;
}

void apply_guide_vocal(App& app) {
  const auto& stems = app.stems;
  if (!stems.guide_vocal.has_value()) return;
  const float gain_db = bounded(stems.painted_prefs.volume_db, lowest_painted_db, highest_painted_db);
  for (std::size_t i = 0; i < app.synth.stems.levels.size(); ++i) {
    // Both stems get the same gain, so switching the guide changes who is heard and not how loud.
    set_stem_level(app.synth, i, {.gain_db = gain_db, .muted = is_painted_stem_muted(stems, i)});
  }
  set_stem_eq(app.synth, stems.painted_prefs.eq);
}

void restore_guide_vocal(App& app) {
  const auto* const mix = locked_mix(app);
  app.stems.painted_prefs = mix && mix->zovm ? *mix->zovm : app.settings.songs.zovm_prefs;
  apply_guide_vocal(app);
}

}  // namespace zov::player
