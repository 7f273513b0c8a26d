/*
 * Carries out commands from any control. `run_command` asks `show_pass` first, which either tells
 * the user that show mode refuses or returns a pass; `run_unlocked` then picks the action and
 * hands the pass to those that ask for one. Buttons that are not commands have their own
 * `show_pass`, with a rule that also looks at whether a song is playing. The state all of this
 * reads and changes is in `App`.
 */
#include "app/app.h"
#include "app/dialogs.h"
#include "app/screen_actions.h"
#include "app/shell.h"
#include "command/command.h"
#include "command/show_pass.h"
#include "config/settings.h"
#include "flow/now_playing.h"
#include "flow/play_queue.h"
#include "flow/playback.h"
#include "library/library_steps.h"
#include "media/media_steps.h"
#include "mix/mix_memory.h"
#include "mix/mixer_window.h"
#include "rhythm/practice_windows.h"
#include "search/overlay.h"
#include "setlist/set_list_panel.h"
#include "sound/sound_actions.h"
#include "sound/sound_windows.h"
#include "synth/levels.h"
#include "synth/mixer.h"
#include "synth/rack.h"
#include "synth/transport.h"

namespace zov::player {
namespace {

constexpr float volume_step = 0.05f;
constexpr double seek_step = 5;  // seconds

bool is_playing(const App& app) {
  return app.synth.transport.play_state == PlayState::playing;
}

// Stops first and then starts the synth directly, without the choice between pausing and playing
// that `play_pause` makes.
void replay(App& app) {
  stop(app);
  play(app.synth);
}

void play_unless_playing(App& app) {
  // Without this test `play_pause` would pause a song that is already playing.
  if (is_playing(app)) return;
  // A song that has ended needs the full stop and start; one that is paused just goes on.
  if (app.playing.song_done) return replay(app);
  play_pause(app);
}

void seek_by(App& app, double seconds) {
  // The target is passed on as computed: 3 seconds in, a step back asks for -2, and the limits are
  // left to `seek`.
  seek(app.synth, song_position(app.synth) + seconds);
}

void switch_mute(App& app) {
  const float volume = app.synth.mixer.volume;
  // Goes by the volume and not by a flag, so a volume turned down to nothing by hand also counts
  // as muted. If no volume was ever kept, the sound comes back at unity. From 0.8, the first press
  // keeps 0.8 and sets 0, and the second restores 0.8.
  if (volume <= muted_volume)
    return set_master_volume(app.synth, app.synth.mixer.volume_before_mute.value_or(unity_volume));
  app.synth.mixer.volume_before_mute = volume;
  set_master_volume(app.synth, 0);
}

// The sound panel opens behind the system's dialog, so that the files picked show in its rack.
void ask_for_sound_files(App& app, ShowPass pass) {
  open_sound_panel(app, pass);
  DialogRequest request{.kind = DialogKind::sound_files};
  // Starts the dialog at the file added to the rack last; with an empty rack, `start` keeps its
  // default.
  if (!app.synth.rack.entries.empty()) request.start = app.synth.rack.entries.back().path;
  open_dialog(app, std::move(request));
}

// For switches that need nothing done beyond the change of the value itself.
void flip(bool& setting) {
  setting = !setting;
}

// What each command does, once show mode has let it through.
void run_unlocked(App& app, Command command, ShowPass pass) {
  SynthControl& synth = app.synth;
  config::Settings& settings = app.settings;
  // There is no default case, so a compiler that checks enum switches can point out a command left
  // out here.
  switch (command) {
    case Command::play_pause: return play_pause(app);
    case Command::play: return play_unless_playing(app);
    case Command::pause:
      // `toggle_pause` works both ways, so without the test a paused song would play on.
      if (is_playing(app)) toggle_pause(synth);
      return;
    case Command::stop: return stop(app);
    case Command::restart: return restart_song(app);
    case Command::replay: return replay(app);
    case Command::next: return play_next(app);
    case Command::end_after_song: return toggle_end_after_song(app);
    case Command::seek_back: return seek_by(app, -seek_step);
    case Command::seek_forward: return seek_by(app, seek_step);
    case Command::bar_back: return seek_bars(app, -1);
    case Command::bar_forward: return seek_bars(app, 1);
    // The step counts from the present shift, so repeated presses add up.
    case Command::key_up: return set_key(synth, synth.transport.key + 1);
    case Command::key_down: return set_key(synth, synth.transport.key - 1);
    case Command::key_reset: return set_key(synth, 0);
    case Command::faster: return nudge_tempo(app, +1);
    case Command::slower: return nudge_tempo(app, -1);
    case Command::speed_reset: return set_speed(synth, 1);
    case Command::search_songs: return open_overlay(app, OverlayPage::songs);
    case Command::show_queue: return open_overlay(app, OverlayPage::queue);
    case Command::setlist: return flip(app.setlist.open);
    case Command::clear_queue: return clear_queue(app.queue, pass);
    case Command::add_song_folder: return ask_for_song_folder(app, pass);
    case Command::rescan: return scan_library(app);
    case Command::melody: return toggle_melody(app);
    case Command::mixer: toggle_mixer(app); return;
    case Command::reset_mixer: return reset_song_channels(app, pass);
    case Command::master_effects: return open_mixer(app);
    case Command::sound_panel: return open_sound_panel(app, pass);
    case Command::add_sound_file: return ask_for_sound_files(app, pass);
    case Command::volume_up: return set_master_volume(app.synth, synth.mixer.volume + volume_step);
    case Command::volume_down: return set_master_volume(app.synth, synth.mixer.volume - volume_step);
    case Command::mute: return switch_mute(app);
    case Command::cut_hanging_notes: return cut_hanging_notes(app);
    case Command::reload_instruments: return reload_instruments(app, pass);
    case Command::auto_level: return flip(settings.master.auto_level);
    case Command::medley: return flip(settings.medley.on);
    case Command::intermission: return toggle_intermission(app);
    case Command::rhythm_window: return flip(app.practice.rhythm);
    case Command::drum_pads: return flip(app.practice.pads);
    case Command::cycle_lyric_mode: return cycle_lyric_mode(app);
    case Command::chords: return toggle_chords(app);
    case Command::score: return flip(settings.show.score_enabled);
    case Command::full_screen: return set_full_screen(app, !app.shell.fullscreen);
    case Command::second_screen: return toggle_second_screen(app);
    case Command::next_picture: return skip_background_picture(app);
    case Command::clock: return flip(settings.stage.show_clock);
    // `locked_in_show` leaves this command out, so that show mode can be switched off again.
    case Command::show_lock: return set_show_lock(app, !app.shell.show_lock);
    case Command::list_commands: return open_command_list(app, pass);
    case Command::show_settings: return open_settings_page(app, pass);
    case Command::show_about: return open_overlay(app, OverlayPage::about);
  }
}

}  // namespace

// What is not listed stays open in show mode, so a new command that the audience must not reach
// has to be added here.
bool locked_in_show(Command command) {
  switch (command) {
    case Command::clear_queue:
    case Command::add_song_folder:
    case Command::sound_panel:
    case Command::reload_instruments:
    case Command::reset_mixer:
    case Command::list_commands:
    case Command::show_settings: return true;
    default: return false;
  }
}

// The user is told here, so a caller that gets nothing just returns. While show mode is off, every
// command gets a pass.
std::optional<ShowPass> show_pass(App& app, Command command) {
  if (app.shell.show_lock && locked_in_show(command)) {
    notify_locked(app);
    return std::nullopt;
  }
  return ShowPass();
}

// Two of the buttons are locked only while a song plays: with the song paused or stopped they work
// even in show mode. The others are locked for as long as show mode is on.
bool locked_in_show(const App& app, LockedButton button) {
  if (!app.shell.show_lock) return false;
  const bool while_playing = button == LockedButton::sing_now || button == LockedButton::medley_trim;
  return !while_playing || is_playing(app);
}

std::optional<ShowPass> show_pass(App& app, LockedButton button) {
  if (locked_in_show(app, button)) {
    notify_locked(app);
    return std::nullopt;
  }
  return ShowPass();
}

// True means that the command was let through, not that it changed anything: `pause` with nothing
// playing also returns true.
bool run_command(App& app, Command command) {
  const auto pass = show_pass(app, command);
  if (!pass) return false;
  run_unlocked(app, command, *pass);
  return true;
}

}  // namespace zov::player
