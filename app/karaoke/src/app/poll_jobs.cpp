/*
 * Collects what workers and timers have ready, applies the rules that follow the song, and then
 * decides when the next frame is due. The steps share their state through `App`. The request for a
 * frame comes last, so that it sees what the steps before it have started or ended.
 */
#include "app/app.h"
#include "app/dialogs.h"
#include "app/host.h"
#include "app/life_cycle.h"
#include "app/shell.h"
#include "app/toasts.h"
#include "config/settings.h"
#include "flow/chorus_fills.h"
#include "flow/medley.h"
#include "flow/now_playing.h"
#include "flow/parked_rhythm.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "flow/song_end.h"
#include "flow/start_song.h"
#include "gear/real_guitar.h"
#include "library/library.h"
#include "library/library_steps.h"
#include "midi/midi_io.h"
#include "mix/auto_eq.h"
#include "mix/stage_layout.h"
#include "rhythm/follow_song.h"
#include "score/score.h"
#include "stems/stem_poll.h"
#include "synth/rack.h"
#include "synth/stored_rack.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

bool is_anything_under_way(const App& app) {
  return app.synth.transport.play_state == PlayState::playing || app.library.is_busy() ||
         is_rack_loading(app.synth) || app.queue.gap_timer || app.score.banner || app.playing.play_timer ||
         app.medley.transition || !app.medley.fill_hits.empty();
}

double busy_frame_interval(const App& app) {
  // Light drawing wins over the CPU mode: with a software renderer the interval is 0.05 s, about
  // 20 frames a second, even if `every_33_ms` is set. 0 asks for a frame without delay.
  if (draws_lightly(app) || app.settings.engine.cpu_mode == config::CpuMode::every_50_ms) return 0.05;
  return app.settings.engine.cpu_mode == config::CpuMode::every_33_ms ? 0.033 : 0;
}

void ask_for_next_frame(App& app) {
  constexpr double toast_frame_interval = 0.25;
  if (is_anything_under_way(app)) {
    app.host.repaint(busy_frame_interval(app));
  } else if (!app.toasts.shown.empty()) {
    // Toasts alone need frames only to expire, so one of 3.5 s may stay until about 3.75 s.
    app.host.repaint(toast_frame_interval);
  }
}

}  // namespace

void poll_jobs(App& app) {
  poll_stems(app);
  poll_parked_rhythm(app);
  poll_dialog(app);
  // The result is not needed here: while the catalogue is still being read, the next frame simply
  // asks again.
  finish_library_start(app);
  poll_library(app);
  start_found_song(app);
  poll_medley(app);
  sync_midi_out(app);
  poll_rack(app);
  stand_in_when_silent(app);
  poll_song_end(app);
  poll_fill_hits(app);
  poll_delayed_start(app);
  poll_gap(app);
  follow_song_with_clocks(app);
  follow_song_with_guitar_amps(app);
  follow_song_with_eq(app);
  auto_stage_layout(app);
  poll_chorus_fills(app);
  expire_toasts(app.toasts, app.now);
  // Comes after the expiry, so that a toast which has just gone does not ask for another frame.
  ask_for_next_frame(app);
}

}  // namespace zov::player
