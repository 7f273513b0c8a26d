// Mixes that are locked to a song, and come back whenever it is sung.
#include <algorithm>

#include "app/app.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "mix/mix_memory.h"
#include "stems/stem_mix.h"
#include "stems/stems.h"
#include "synth/mixer.h"
#include "synth/presets.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

// Erases every entry with this uid, so that the `push_back` in `lock_song_mix` leaves a single one
// per song; does nothing when there is none.
void forget_song_mix(config::Settings& settings, std::string_view uid) {
  std::erase_if(settings.songs.mixes, [&](const config::SongMix& mix) { return mix.uid == uid; });
}

}  // namespace

// Builds the record from the live state and stores nothing itself; `lock_song_mix` and
// `keep_locked_strips` decide what to keep of it.
config::SongMix mix_snapshot(const App& app, std::string_view uid) {
  const SynthControl& synth = app.synth;
  config::SongMix mix{.uid = std::string(uid),
                      .channels = {synth.mixer.channels.begin(), synth.mixer.channels.end()},
                      .kit = {synth.mixer.kit.begin(), synth.mixer.kit.end()},
                      .key = synth.transport.key,
                      .speed = synth.transport.speed,
                      .fx = synth.mixer.fx,
                      .stems = capture_stems(app)};
  // The parts that `part_lock` mutes are muted by the setting, not by the song: clearing it brings them back.
  for (const auto [kind, index] : app.mix.part_muted) {
    (kind == StripKind::channel ? mix.channels[index] : mix.kit[index]).mute = false;
  }
  if (app.stems.guide_vocal.has_value()) mix.zovm = app.stems.painted_prefs;
  // One entry per channel, in channel order, because `apply_locked_mix` looks pins up by position.
  // The drum channel therefore gets an empty entry instead of being left out.
  for (std::size_t channel = 0; channel < channel_count; ++channel) {
    mix.pins.emplace_back(channel == drum_channel ? std::nullopt : channel_choice(synth, channel));
  }
  return mix;
}

bool is_mix_locked(const App& app) {
  return app.playing.current && find_song_mix(app.settings, app.playing.current->song.uid);
}

void lock_song_mix(App& app) {
  if (!app.playing.current) return;
  // While a locked mix is already set up, `mix_to_restore` stays as it is. Otherwise the mix from
  // before any lock is taken, and without one the live mix minus the player's own changes.
  MixMemory& memory = app.mix;
  // Locking a second time must not lose the general mix.
  if (!memory.mix_to_restore) memory.mix_to_restore = memory.mix_before_lock.value_or(hand_made_mix(app));
  memory.mix_before_lock.reset();

  const std::string& uid = app.playing.current->song.uid;
  forget_song_mix(app.settings, uid);
  app.settings.songs.mixes.push_back(mix_snapshot(app, uid));
  notify(app.toasts, "ล็อคมิกซ์ไว้กับเพลงนี้แล้ว");
}

// The strips stay as they sound now. With `mix_to_restore` gone, `mix_between_songs` starts from
// the live mix, so what was the song's mix carries on as the general one.
void unlock_song_mix(App& app, ShowPass) {
  if (!app.playing.current) return;
  forget_song_mix(app.settings, app.playing.current->song.uid);
  app.mix.mix_to_restore.reset();
  // If the song is locked again, this mix is what returns afterwards, not the changes made in
  // between.
  app.mix.mix_before_lock = hand_made_mix(app);
  restore_guide_vocal(app);
  notify(app.toasts, "ปลดล็อคมิกซ์ของเพลงนี้แล้ว");
}

// Refreshes the strips alone: key, speed, sends, pins and stems keep what they had when the song
// was locked. Without a stored mix for the song nothing happens.
void keep_locked_strips(App& app) {
  if (!app.playing.current) return;
  const std::string& uid = app.playing.current->song.uid;
  auto& mixes = app.settings.songs.mixes;
  const auto locked = std::ranges::find(mixes, uid, &config::SongMix::uid);
  if (locked == mixes.end()) return;
  auto now = mix_snapshot(app, uid);
  locked->channels = std::move(now.channels);
  locked->kit = std::move(now.kit);
}

}  // namespace zov::player
