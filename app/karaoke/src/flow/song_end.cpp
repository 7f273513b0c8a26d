/*
 * Decides what happens once a song is over. The frame poll notices the end, by the engine or by
 * the cut, and on_song_end then halts, goes straight on in a medley, or shows the score and arms
 * the gap timer. Waiting is done by comparing stored times with the app's clock, so no call here
 * blocks.
 */
#include "flow/song_end.h"

#include <algorithm>
#include <utility>

#include "app/app.h"
#include "app/host.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "crowd/cheer.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "flow/start_point.h"
#include "record/recording.h"
#include "score/final_score.h"
#include "synth/transport.h"
#include "zov_base/numeric.h"

namespace zov::player {
namespace {

constexpr double banner_seconds = 9;

// As the setting `rec_auto_stop` asks.
void stop_recording_after_song(App& app) {
  if (!app.recording.audio) return;
  const config::AutoStop rule = app.settings.recording.auto_stop;
  // Reads end_after_song, so this must run before on_song_end clears that flag.
  const bool last_song = app.queue.songs.empty() || app.queue.end_after_song;
  if (rule == config::AutoStop::after_song || (rule == config::AutoStop::after_queue && last_song)) {
    stop_recording(app);
  }
}

void show_score(App& app) {
  if (!app.settings.show.score_enabled || !app.playing.current) return;
  app.score.banner = final_score(app.score, saturate<std::uint64_t>(app.host.unix_ticks()));
  app.score.banner->shown_at = app.now;
}

void go_on_after_gap(App& app) {
  // The longer wait counts: a gap of 5 seconds with a banner up becomes 9, while a gap of 0
  // without a banner starts the next song at once.
  const double gap = std::max<double>(app.settings.show.song_gap_secs, app.score.banner ? banner_seconds : 0);
  if (gap > 0) {
    app.queue.gap_timer = app.now + gap;
  } else {
    play_next(app);
  }
}

bool stop_at_cut(App& app) {
  if (!is_song_running(app) || app.medley.transition) return false;
  const std::string& uid = app.playing.current->song.uid;
  const auto end = cut_end(app.settings, uid);
  if (!end || song_position(app.synth) < *end) return false;
  stop_at(app.synth, cut_start(app.settings, uid));
  return true;
}

}  // namespace

void on_song_end(App& app) {
  if (app.medley.transition) return;
  // Stays false when no song is loaded.
  app.playing.song_done = app.playing.current.has_value();
  stop_recording_after_song(app);
  // Reads and clears the wish in one step, so it holds for one song. Returning here also skips the
  // score and the cheer.
  if (std::exchange(app.queue.end_after_song, false)) {
    return notify(app.toasts, "จบหลังเพลงนี้: หยุดแล้ว ไม่ต่อเพลงถัดไป");
  }

  const bool more_songs = !app.queue.songs.empty();
  if (app.settings.medley.on && more_songs) {
    // Set before play_next, because the start of the next song reads song_ended to decide on a
    // fill.
    app.medley.advancing = app.medley.song_ended = true;
    return play_next(app);
  }
  if (app.settings.medley.on) start_rhythm_after_medley(app);
  show_score(app);
  if (app.settings.show.crowd_fx && app.playing.current) {
    // Without a score the crowd cheers as for four stars.
    crowd_cheer(app, app.score.banner ? app.score.banner->stars : 4);
  }
  if (more_songs) go_on_after_gap(app);
}

void poll_song_end(App& app) {
  // The cut is not looked at when the engine has already reported an end, so one poll handles one
  // end.
  if (take_song_end(app.synth) || stop_at_cut(app)) on_song_end(app);
}

void poll_gap(App& app) {
  if (auto& gap = app.queue.gap_timer; gap && app.now >= *gap) {
    // Disarmed first, so that a next song that fails to start is not tried again on every frame.
    gap.reset();
    play_next(app);
  }
  if (auto& banner = app.score.banner; banner && app.now - banner->shown_at > banner_seconds) banner.reset();
}

}  // namespace zov::player
