/*
 * Carries out a command chosen in the overlay and tells the overlay what to do next. One switch
 * hands each command to the flow, synth, library or window function that does the work, using the
 * app's present state where a step or a toggle needs it. The returned outcome keeps the overlay
 * open, closes it or turns it to another page.
 */
#include "app/app.h"
#include "app/dialogs.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "library/library_steps.h"
#include "sound/sound_actions.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/transport.h"
#include "ui/commands/commands.h"
#include "ui/window/full_screen.h"

namespace zov::player::ui {
namespace {

void play_or_pause(App& app) {
  // Cleared before the call, so that play_pause already sees a song that is not marked as done.
  app.playing.song_done = false;
  play_pause(app);
}

void ask_for_sound_files(App& app) {
  DialogRequest request{.kind = DialogKind::sound_files};
  // The dialog starts at the sound file last in the rack; with an empty rack the request keeps its
  // default start.
  if (!app.synth.rack.entries.empty()) request.start = app.synth.rack.entries.back().path;
  open_dialog(app, std::move(request));
}

}  // namespace

CommandOutcome run_command(App& app, gui::Context& ctx, QuickCommand command) {
  using Command = QuickCommand;
  using enum CommandOutcome;
  SynthControl& synth = app.synth;
  // The enumerators are written in full because several of them, such as stop and clear_queue,
  // share their names with the functions called here.
  switch (command) {
    case Command::play_pause: play_or_pause(app); return close;
    case Command::restart: restart_song(app); return close;
    case Command::stop: stop(app); return close;
    case Command::next: play_next(app); return close;
    // Key steps count from the transport's present key, so repeated runs add up: from 2 to 3, then
    // 4. They return `stay` so that the user can step again at once.
    case Command::key_up: set_key(synth, synth.transport.key + 1); return stay;
    case Command::key_down: set_key(synth, synth.transport.key - 1); return stay;
    case Command::key_reset: set_key(synth, 0); return stay;
    case Command::faster: nudge_tempo(app, +1); return stay;
    case Command::slower: nudge_tempo(app, -1); return stay;
    case Command::speed_reset: set_speed(synth, 1); return stay;
    // Nothing is run for a page; the outcome alone makes the overlay turn to it.
    case Command::search_songs: return search_page;
    case Command::show_queue: return queue_page;
    case Command::clear_queue: clear_queue(app.queue); return stay;
    case Command::melody: toggle_melody(app); return stay;
    case Command::reset_mixer: reset_strips(synth); return stay;
    case Command::add_sound_file: ask_for_sound_files(app); return close;
    case Command::cycle_lyric_mode: cycle_lyric_mode(app); return close;
    case Command::full_screen: set_full_screen(app, ctx, !app.shell.fullscreen); return close;
    case Command::toggle_second_screen: toggle_second_screen(app); return close;
    case Command::next_picture: skip_background_picture(app); return close;
    case Command::clock: app.settings.show_clock = !app.settings.show_clock; return close;
    case Command::add_song_folder:
      // While show mode is locked the user gets a notice in place of the folder dialog. The
      // overlay closes in both cases.
      app.shell.show_lock ? notify_locked(app) : ask_for_song_folder(app);
      return close;
    case Command::rescan: scan_library(app); return close;
    case Command::show_about: return about_page;
  }
  // Every enumerator returns inside the switch, so only a value outside the enum gets here.
  return stay;
}

}  // namespace zov::player::ui
