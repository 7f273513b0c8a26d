/*
 * Brings the player up in order: settings, media and helper threads, sound and MIDI, then the
 * catalogue and the remote server. The catalogue may still be being read by then, in which case
 * its part is parked in `after_reading`, and `finish_library_start`, called in every frame by
 * `poll_jobs`, completes it.
 */
#include "app/app.h"
#include "app/args.h"
#include "app/host.h"
#include "app/life_cycle.h"
#include "app/shell.h"
#include "app/stored_settings.h"
#include "config/settings.h"
#include "crowd/cheer.h"
#include "djfx/fx_pads.h"
#include "flow/start_song.h"
#include "i18n/language.h"
#include "library/library.h"
#include "library/library_steps.h"
#include "media/media_steps.h"
#include "midi/midi_io.h"
#include "mix/mixer_window.h"
#include "remote/remote_steps.h"
#include "rhythm/rhythm.h"
#include "session/session.h"
#include "sound/start_sound.h"

namespace zov::player {

void begin_start_up(App& app) {
  // The catalogue is read before the settings: its reasons are in the player's words from the start.
  use_language(app.settings.ui.language);
  // Without a data folder nothing is read ahead.
  if (app.host.folders.data) app.library.read_ahead(*app.host.folders.data);
}

void start_up(App& app, const Args& args, const std::optional<std::string>& stored_settings) {
  // Comes first because later steps read `app.settings`. A settings file that could not be read
  // counts as a first run too, as does a start from `stored_settings` alone.
  const bool first_run = !load_settings(app, args, stored_settings);
  make_media_players(app);
  app.mixer_window.open = app.settings.mixer.keep;
  start_rhythm_threads(app);
  warm_up_crowd(app);
  init_fx_pads(app);
  start_session_writer(app);

  start_sound_output(app);
  start_midi(app);
  start_microphone(app);
  choose_sound_files(app, first_run);
  restore_sound(app);

  notice_software_renderer(app);
  // The first frame draws nothing of the catalogue, so it does not wait for the file to be read.
  if (app.library.is_reading()) {
    // Both arguments are kept by value, since `args` need not outlive this call.
    app.library.after_reading = Library::AfterReading{.folder = args.library, .song = args.song};
  } else {
    start_library(app, args.library, args.song);
  }
  start_remote_server(app);
}

void start_library(App& app, const std::optional<std::string>& folder,
                   const std::optional<std::string>& song) {
  // The catalogue is opened before anything is scanned or added to it, and the requested song
  // comes last.
  open_library(app);
  scan_first_folder(app, folder);
  add_test_songs(app);
  if (song) start_requested_song(app, *song);
}

bool finish_library_start(App& app) {
  if (!app.library.after_reading) return true;
  if (!app.library.has_read()) return false;
  // Emptying `after_reading` before the call makes the start happen only once, and `after` owns
  // the strings that are passed on.
  const auto after = *std::exchange(app.library.after_reading, std::nullopt);
  start_library(app, after.folder, after.song);
  return true;
}

}  // namespace zov::player
