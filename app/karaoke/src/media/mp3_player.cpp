/*
 * Keeps a player's list, search and play order, and turns them into sources for its output.
 * `visible` holds indices into `tracks`, and `current` is such an index too, so whatever replaces
 * the list must look the track up again by path and call `refilter`. The ways to start a track
 * lead through `play_track`, which opens the output on first use, starts a decoder and installs
 * its source. `poll_player` has to run regularly to collect worker results, free spent sources and
 * notice an end or a lost device.
 */
#include "media/mp3_player.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <thread>

#include "app/jobs.h"
#include "media/mp3_decoding.h"
#include "zov_base/path.h"
#include "zov_base/text.h"
#include "zov_base/thread.h"
#include "zov_base/unicode.h"
#include "zov_i18n/tr.h"

namespace zov::player {
namespace {

// Turns an index into `tracks` into a place in `visible`: with 2, 5, 9 visible, track 5 gives 1
// and track 4, hidden by the search, gives none.
std::optional<std::size_t> visible_at(const Mp3Player& player, std::size_t track) {
  const auto found = std::ranges::find(player.visible, track);
  if (found == player.visible.end()) return std::nullopt;
  return static_cast<std::size_t>(found - player.visible.begin());
}

// `at` is a place in `visible`, not an index into `tracks`, and must be in range.
void start_visible(Mp3Player& player, std::size_t at) {
  play_track(player, player.visible[at], 0, false);
}

std::optional<std::size_t> find_track(const std::vector<MediaEntry>& tracks,
                                      const std::optional<std::string>& path) {
  if (!path) return std::nullopt;
  const auto found =
      std::ranges::find_if(tracks, [&](const MediaEntry& t) { return path::equal(t.path, *path); });
  if (found == tracks.end()) return std::nullopt;
  return static_cast<std::size_t>(found - tracks.begin());
}

// Returns a copy, because the callers replace the list before they look the path up in it.
std::optional<std::string> current_path(const Mp3Player& player) {
  if (!player.current || *player.current >= player.tracks.size()) return std::nullopt;
  return player.tracks[*player.current].path;
}

}  // namespace

std::uint64_t shuffle_seed(std::int64_t unix_nanoseconds) {
  const auto since = unix_nanoseconds > 0 ? static_cast<std::uint64_t>(unix_nanoseconds) : 1;
  // A positive signed time has its top bit clear and this constant has it set, so the seed cannot
  // be 0.
  return since ^ 0x9E3779B97F4A7C15ull;
}

Mp3Player::Mp3Player(synth::audio::AudioBackend* backend, float volume, bool shuffle, config::Repeat repeat,
                     std::uint64_t seed)
    : backend(backend),
      shuffle(shuffle),
      repeat(repeat),
      volume(std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f)),
      rng(seed == 0 ? 1 : seed) {}

bool is_paused(const Mp3Player& player) {
  return player.output && player.output->shared().paused.load();
}

void set_paused(Mp3Player& player, bool paused) {
  if (player.output) player.output->shared().paused.store(paused);
}

// Compares ids, so the end of a source that has since been replaced does not count.
bool track_ended(const Mp3Player& player) {
  return player.output && player.output->ended(player.source);
}

bool is_sounding(const Mp3Player& player) {
  return player.playing && player.current && !is_paused(player) && !track_ended(player);
}

double position_seconds(const Mp3Player& player) {
  if (!player.output) return 0;
  return static_cast<double>(player.output->shared().position_us.load()) / 1e6;
}

void set_volume(Mp3Player& player, float volume) {
  // Kept in the player as well, so that an output opened later starts at this volume.
  player.volume = std::isnan(volume) ? 0 : std::clamp(volume, 0.0f, 1.0f);
  if (player.output) player.output->shared().volume.store(player.volume);
}

void play_pause(Mp3Player& player) {
  if (player.playing) {
    if (player.output) set_paused(player, !is_paused(player));
    return;
  }
  if (player.visible.empty()) return;
  // After a stop the same track starts again from its beginning, unless the search now hides it;
  // then the first visible one does.
  const bool current_shown = player.current && visible_at(player, *player.current);
  play_track(player, current_shown ? *player.current : player.visible.front(), 0, false);
}

void next(Mp3Player& player, bool at_end) {
  const std::size_t n = player.visible.size();
  if (n == 0) return stop(player);
  // Comes before the look into `visible`, so a track that the search hides is repeated too.
  if (at_end && player.repeat == config::Repeat::one && player.current) {
    return play_track(player, *player.current, 0, false);
  }
  const auto at = player.current ? visible_at(player, *player.current) : std::nullopt;
  if (at) {
    if (n > 1 && player.shuffle) {
      std::size_t pick = shuffle_pick(player.rng, n);
      // The same track is not picked twice running: the one after it is taken instead. With 4
      // visible and the last one playing, a pick of 3 becomes 0.
      if (pick == *at) pick = *at + 1 == n ? 0 : *at + 1;
      return start_visible(player, pick);
    }
    std::size_t following = *at + 1;
    if (following == n) {
      // The list's end stops play only when the track ran out by itself and the list is not
      // repeated; otherwise it wraps to the first.
      if (at_end && player.repeat != config::Repeat::list) return stop(player);
      following = 0;
    }
    return start_visible(player, following);
  }
  // The current track is hidden or there is none, so there is no place to go on from.
  start_visible(player, n > 1 && player.shuffle ? shuffle_pick(player.rng, n) : 0);
}

void previous(Mp3Player& player) {
  // Past 3 s the track starts again, even one that a search hides; one that a walk left unlisted has
  // nothing to start again.
  if (player.playing && player.output && position_seconds(player) > 3) {
    // A restart keeps the pause, while a step to another track starts it sounding.
    if (player.current) play_track(player, *player.current, 0, is_paused(player));
    return;
  }
  if (player.visible.empty()) return;
  const auto at = player.current ? visible_at(player, *player.current) : std::nullopt;
  // The first track wraps to the last: with 5 visible, place 0 leads to 4. A hidden or missing
  // current track leads there too.
  start_visible(player, at && *at > 0 ? *at - 1 : player.visible.size() - 1);
}

// The output stays open and is given an empty source. That brings a new id, so an end reported for
// the old source no longer counts.
void stop(Mp3Player& player) {
  if (const auto decoding = std::exchange(player.decoding, nullptr)) decoding->stop.store(true);
  if (player.output) {
    player.source = player.output->install(nullptr);
    player.output->shared().position_us.store(0);
  }
  player.playing = false;
}

void play_track(Mp3Player& player, std::size_t index, double seconds, bool paused) {
  if (index >= player.tracks.size()) return;
  const MediaEntry track = player.tracks[index];
  if (!player.output) {
    auto opened = player.backend != nullptr
                      ? Mp3Output::open(*player.backend, player.eq)
                      : Result<std::unique_ptr<Mp3Output>>(fail(std::string(tr("ไม่พบอุปกรณ์เสียงออก"))));
    if (!opened) {
      player.error = trf("เปิดเสียงออกไม่ได้: {}", opened.error().message);
      return;
    }
    player.output = std::move(*opened);
    player.output->shared().volume.store(player.volume);
  }
  // Opening the output and the file, the steps that can fail, come before the running decoder is
  // touched, so the old track plays on after an error.
  auto opened = open_track(track.path, seconds);
  if (!opened) {
    player.error = trf("เล่นไฟล์นี้ไม่ได้ ({}): {}", track.name, opened.error().message);
    return;
  }
  if (const auto decoding = std::exchange(player.decoding, nullptr)) decoding->stop.store(true);
  player.decoding = std::make_shared<BlockPipe>();
  const std::uint32_t rate = opened->rate;
  const std::uint64_t start_us = opened->start_us;
  start_decoding(std::move(*opened), player.decoding);

  // Decoded frames to advance per device frame: 44100 on a 48000 device gives 0.91875. The floor
  // of 1 avoids a division by zero.
  const double step = static_cast<double>(rate) / std::max<std::uint32_t>(player.output->rate(), 1);
  auto& shared = player.output->shared();
  shared.paused.store(paused);
  player.source = player.output->install(std::make_unique<Mp3Source>(player.decoding, step, start_us, rate));
  // Shows the new place at once; the callback stores its own only when it next fills a buffer.
  shared.position_us.store(start_us);
  // Must be worked out before `current` changes below. A restart or seek with a known duration
  // saves a new probe; if the duration is still unknown, the file is probed again.
  const bool same_track = player.current == index && player.duration;
  player.track_rate = rate;
  player.track_channels = opened->channels;
  player.playing = true;
  player.current = index;
  player.error.reset();
  if (!same_track) {
    player.duration.reset();
    player.probe = probe_duration(track.path);
  }
}

// Must follow every change of `tracks` or `search`, or `visible` may hold indices that no longer
// fit.
void refilter(Mp3Player& player) {
  player.visible = search_entries(player.tracks, player.search);
}

void set_playlist(Mp3Player& player, std::vector<std::string> paths) {
  // Taken before the list is cleared, since the index means nothing in the new one.
  const auto remembered = current_path(player);
  player.tracks.clear();
  for (const auto& path : paths) player.tracks.push_back(plain_entry(path));
  player.search.clear();
  refilter(player);
  player.current = find_track(player.tracks, remembered);
  if (!player.current && player.playing) stop(player);
}

void take_walk(Mp3Player& player, std::vector<MediaEntry> tracks) {
  const auto remembered = current_path(player);
  player.tracks = std::move(tracks);
  // May become none while `playing` stays true: the source does not depend on the list. From then
  // on `next` starts from the top of the visible tracks, or from a random one.
  player.current = find_track(player.tracks, remembered);
  refilter(player);
}

void clear_music(Mp3Player& player) {
  stop(player);
  player.tracks.clear();
  player.current.reset();
  player.scan = {};
  refilter(player);
}

void spawn_music_scan(Mp3Player& player, std::vector<std::string> folders) {
  // The job owns its folder names, so the worker touches nothing of the player. Replacing the
  // receiver drops the result of an earlier walk.
  player.scan =
      start_job("music-walk", [folders = std::move(folders)] { return walk_music_folders(folders); });
  player.scan_started = true;
}

bool poll_player(Mp3Player& player) {
  if (auto walked = take_result(player.scan, [] { return std::vector<MediaEntry>{}; }))
    take_walk(player, *walked);
  if (auto probed = take_result(player.probe, [] { return std::optional<double>{}; }))
    player.duration = *probed;
  // Results are collected above this, so a walk also arrives before any output has been opened.
  if (!player.output) return false;
  player.output->release_spent();
  if (player.output->shared().lost.load()) {
    player.error = trf("เปิดเสียงออกไม่ได้: {}", tr("ไม่พบอุปกรณ์เสียงออก"));
    if (const auto decoding = std::exchange(player.decoding, nullptr)) decoding->stop.store(true);
    // With no output left, the next `play_track` opens the default device afresh. `current` is
    // kept, so play can start again from the same track.
    player.output.reset();
    player.playing = false;
    return false;
  }
  // Stays true on later polls until another source is installed or the player stops.
  return player.playing && track_ended(player);
}

}  // namespace zov::player
