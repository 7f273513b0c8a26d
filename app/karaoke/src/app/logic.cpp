/*
 * Runs one frame of the player's logic as a fixed sequence of steps on the shared `App`. The
 * frame's time and language are set first, so that the steps after them work with this frame's
 * values.
 */
#include "app/app.h"
#include "app/edition.h"
#include "app/host.h"
#include "app/life_cycle.h"
#include "app/shell.h"
#include "config/settings.h"
#include "flow/play_queue.h"
#include "flow/preload.h"
#include "i18n/language.h"
#include "media/media_steps.h"
#include "media/video_player.h"
#include "midi/midi_apply.h"
#include "record/recording.h"
#include "remote/remote_steps.h"
#include "report/upload.h"
#include "session/session.h"
#include "sound/audio_io.h"
#include "sound/watch.h"
#include "synth/synth_control.h"
#include "synth/transport.h"
#include "update/updates.h"

namespace zov::player {
namespace {

void keep_awake_during_show(App& app) {
  const bool wanted =
      app.synth.transport.play_state == PlayState::playing || app.shell.show_lock || !app.queue.songs.empty();
  // `exchange` stores the new wish and yields the previous one, so the host is called only on a
  // change and not in every frame.
  if (std::exchange(app.shell.kept_awake, wanted) != wanted) app.host.keep_awake(wanted);
}

}  // namespace

void logic(App& app, double now) {
  // Must precede `poll_jobs`, which measures the age of toasts against `app.now`.
  app.now = now;
  use_language(app.settings.ui.language);
  audio_stutter_advice(app);
  poll_jobs(app);
  apply_remote(app);
  mp3_tick(app);
  poll_intermission(app);
  run_intermission(app);
  video_tick(app, false);
  poll_recording(app);
  sync_engine_settings(app);
  app.edition.logic(app);
  watch_microphone(app);
  apply_midi_binds(app);
  save_session(app);
  watch_output(app);
  poll_preload(app);
  keep_awake_during_show(app);
  update::poll_update(app);
  report::send_reports(app);
}

}  // namespace zov::player
