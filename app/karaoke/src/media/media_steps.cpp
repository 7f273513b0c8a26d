/*
 * Keeps the music, video and intermission players in step with the karaoke transport, the song
 * queue and the settings. The ticks run once a frame on the state in app.media: they take finished
 * scans, move on when a track ends, and pause one player when another sounds. They also ask the
 * host for the next repaint, since an idle window would otherwise not notice a track's end. The
 * remaining functions answer the user: they change the settings and start new scans, whose results
 * a later tick collects.
 */
#include "media/media_steps.h"

#include <algorithm>
#include <cmath>
#include <tuple>

#include "app/app.h"
#include "app/dialogs.h"
#include "app/host.h"
#include "app/jobs.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "media/media.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "zov_base/file.h"
#include "zov_base/path.h"
#include "zov_base/thread.h"

namespace zov::player {
namespace {

constexpr double intermission_retry = 2;    // seconds between attempts to start the music
constexpr double intermission_watch = 0.5;  // seconds between looks for a track's end
constexpr double player_watch = 0.2;
constexpr double meter_watch = 0.05;  // while the meters fall
constexpr float meter_fall = 0.85f;   // a frame's fall of a meter past its peak

// A host without a clock gives 0. The callers flip different low bits of the seed so that players
// made at the same moment do not shuffle alike.
std::uint64_t seed_of(const Host& host) {
  return shuffle_seed(host.unix_ticks ? host.unix_ticks() * 100 : 0);
}

// Repeats are judged by path::equal and not by the strings, and the first spelling stays in the
// list.
void append_once(std::vector<std::string>& paths, std::string path) {
  if (std::ranges::none_of(paths, [&](const std::string& p) { return path::equal(p, path); })) {
    paths.push_back(std::move(path));
  }
}

// NaN has to be caught first, because std::clamp compares with < alone and would hand it back
// unchanged.
float limited(float value, float low, float high) {
  return std::isnan(value) ? 0 : std::clamp(value, low, high);
}

// The exchange sets the flag as it reads it, so the settings are applied once for a player and
// later changes by the user are not overwritten on the next frame. A saved list shorter than
// mp3_bands leaves the remaining bands as they are.
void load_equaliser(App& app) {
  Mp3Player& player = app.media.mp3;
  if (std::exchange(player.eq_loaded, true)) return;
  const config::Settings& settings = app.settings;
  player.eq->set_on(settings.mp3.eq_on);
  player.eq->set_preamp(limited(settings.mp3.preamp, -mp3_gain_limit, mp3_gain_limit));
  for (std::size_t band = 0; band < mp3_bands && band < settings.mp3.eq.size(); ++band) {
    player.eq->set_gain(band, limited(settings.mp3.eq[band], -mp3_gain_limit, mp3_gain_limit));
  }
}

// A paused karaoke song still keeps the intermission music silent, because the singer may resume
// it, while a paused video does not. The queue must be empty too, so the music yields as soon as a
// song is queued.
bool intermission_wanted(const App& app) {
  return app.settings.intermission.on && app.synth.transport.play_state != PlayState::playing &&
         app.synth.transport.play_state != PlayState::paused && app.queue.songs.empty() &&
         !is_sounding(app.media.mp3) && (!app.media.video.playing || app.media.video.paused);
}

}  // namespace

// These volumes and modes are placeholders for the music and video players, which
// make_media_players replaces. The intermission player keeps what it gets here: shuffle on and the
// whole list repeated.
Media::Media(const Host& host)
    : mp3(host.audio, 0.8f, false, config::Repeat::off, seed_of(host)),
      intermission(host.audio, 0.6f, true, config::Repeat::list, seed_of(host) ^ 1),
      video(0.8f, false, config::Repeat::off, seed_of(host) ^ 2) {}

// Replaces both players whole, so whatever the old ones held goes with them; it belongs before the
// first tick.
void make_media_players(App& app) {
  const config::Settings& settings = app.settings;
  app.media.mp3 = Mp3Player(app.host.audio, settings.mp3.volume, settings.mp3.shuffle, settings.mp3.repeat,
                            seed_of(app.host));
  app.media.video = VideoPlayer(settings.video.volume, settings.video.shuffle, settings.video.repeat,
                                seed_of(app.host) ^ 2);
}

void mp3_tick(App& app) {
  Mp3Player& player = app.media.mp3;
  load_equaliser(app);
  // A karaoke song that plays silences the music, as the music's start pauses the song.
  if (app.synth.transport.play_state == PlayState::playing && player.playing && player.output &&
      !is_paused(player)) {
    play_pause(player);
  }
  if (poll_player(player)) next(player, true);
  // A track that starts pauses a video, as a video that starts pauses the music.
  VideoPlayer& video = app.media.video;
  // The exchange comes first in the condition so that the new number is stored on every frame. The
  // test is therefore true only on the frame where the number changed, and a video the user
  // resumes later is not paused again by the same track.
  if (std::exchange(app.media.mp3_source_seen, player.source) != player.source && is_sounding(player) &&
      video.playing && !video.paused) {
    video.paused = true;
    page_command(video, "pause", 0);
  }
  if (player.output) {
    // The meters fall back slowly from a peak.
    const auto [left, right] = player.output->take_peaks();
    // A louder peak is taken at once, and a quieter one lets the meter drop by 15 percent a frame:
    // 1.0, 0.85, 0.7225. From 1.0 it needs 43 silent frames to pass below the 0.001 at which the
    // quick repaints stop.
    player.meter_left = left > player.meter_left ? left : player.meter_left * meter_fall;
    player.meter_right = right > player.meter_right ? right : player.meter_right * meter_fall;
  }
  if (app.media.mp3_window.open && std::max(player.meter_left, player.meter_right) > 0.001f)
    app.host.repaint(meter_watch);
  // A player that stands still has nothing to notice until the user acts.
  const bool moving = player.playing && player.output && !is_paused(player);
  if (moving || player.scan || player.probe) app.host.repaint(player_watch);
}

// The flag is set even when no paths are configured. Paths added later start their own scan
// through add_intermission_path.
void poll_intermission(App& app) {
  Media& media = app.media;
  if (!std::exchange(media.intermission_scan_started, true) && !app.settings.intermission.paths.empty()) {
    start_music_scan(app);
  }
  if (auto list = take_result(media.intermission_scan, [] { return std::vector<std::string>{}; })) {
    set_playlist(media.intermission, std::move(*list));
  }
}

void run_intermission(App& app) {
  Mp3Player& player = app.media.intermission;
  // Polled before anything can return, so the player is served even while it must stay silent.
  const bool ended = poll_player(player);
  set_volume(player, limited(app.settings.intermission.volume, 0, 1));
  if (!intermission_wanted(app)) {
    if (is_sounding(player)) play_pause(player);
    return;
  }
  // Starting is tried at most once in intermission_retry seconds, so files that fail to open are
  // not tried on every frame. After an attempt at 10.0 the next one comes once app.now is past
  // 12.0.
  if (!player.playing) {
    const auto& tried = app.media.intermission_tried_at;
    if (player.tracks.empty() || (tried && app.now - *tried <= intermission_retry)) return;
    app.media.intermission_tried_at = app.now;
  }
  if (!player.visible.empty()) {
    if (player.playing) {
      set_paused(player, false);
    } else {
      next(player, false);
    }
  }
  // The local flag is lost when an earlier frame returned because music was not wanted, so
  // track_ended asks the player again.
  if (player.playing && (ended || track_ended(player))) next(player, true);
  app.host.repaint(intermission_watch);
}

void add_music_folder(App& app, std::string folder) {
  append_once(app.settings.mp3.folders, std::move(folder));
  // The scan covers the whole list and starts even when the folder was already there, so adding it
  // again refreshes the list.
  spawn_music_scan(app.media.mp3, app.settings.mp3.folders);
}

void add_video_folder(App& app, std::string folder) {
  append_once(app.settings.video.folders, std::move(folder));
  spawn_video_scan(app.media.video, app.settings.video.folders);
}

std::optional<std::string> default_music_folder(const App& app) {
  const auto& folder = app.host.folders.music;
  return folder && is_folder(*folder) ? folder : std::nullopt;
}

std::optional<std::string> default_video_folder(const App& app) {
  const auto& folder = app.host.folders.videos;
  return folder && is_folder(*folder) ? folder : std::nullopt;
}

// The job works on its own copy of the paths, so the settings may change while it runs. Assigning
// the receiver drops the previous one, and poll_intermission then sees only the newest scan.
void start_music_scan(App& app) {
  app.media.intermission_scan =
      start_job("music-scan", [paths = app.settings.intermission.paths] { return music_folder_scan(paths); });
}

void add_intermission_path(App& app, std::string path) {
  append_once(app.settings.intermission.paths, std::move(path));
  start_music_scan(app);
}

// The mode is already on when the dialog opens, so it stays on with an empty list if the user
// picks nothing; run_intermission then just returns.
void toggle_intermission(App& app) {
  app.settings.intermission.on = !app.settings.intermission.on;
  if (!app.settings.intermission.on) return notify(app.toasts, "โหมดคั่นเวลา: ปิด");
  if (app.settings.intermission.paths.empty()) {
    open_dialog(app, {.kind = DialogKind::intermission_files, .start = app.host.folders.music});
  }
  notify(app.toasts, "โหมดคั่นเวลา: เปิด — เล่นเพลงพื้นหลังเมื่อไม่มีเพลงในคิว");
}

}  // namespace zov::player
