// What the user can ask of the player, from whichever control: a shortcut, a menu, the bar, the command list,
// a learned MIDI control or the phone. Each runs through `run_command`, which keeps the rules that they
// share in one place: what show mode locks (the one door, see `command/show_pass.h`), and what playing again
// means for a song that has ended.
#pragma once

#include <cstdint>

namespace zov::player {

class App;

enum class Command : std::uint8_t {
  // The song
  play_pause,  // pauses, or plays on
  play,        // unless it plays; a song that has ended starts again
  pause,       // if it plays
  stop,
  restart,  // from the very beginning, also a song that has ended
  replay,   // from where the song starts
  next,
  end_after_song,  // switches the stop after this song
  seek_back,       // by 5 seconds
  seek_forward,
  bar_back,
  bar_forward,
  key_up,
  key_down,
  key_reset,
  faster,
  slower,
  speed_reset,
  // Songs and the queue
  search_songs,
  show_queue,
  setlist,  // opens or closes the set-list window
  clear_queue,
  add_song_folder,
  rescan,
  // The sound
  melody,
  mixer,  // opens or closes it
  reset_mixer,
  master_effects,  // opens the mixer, whose master slots hold them
  sound_panel,     // the sound window: rack, channels, instruments and drums
  add_sound_file,
  volume_up,
  volume_down,
  mute,  // switches the sound off, or back on at the volume it had
  cut_hanging_notes,
  reload_instruments,
  auto_level,
  medley,
  intermission,   // background music while the queue is empty
  rhythm_window,  // the drum machine and the metronome: opens or closes it
  drum_pads,      // opens or closes their window
  // The screen
  cycle_lyric_mode,
  chords,
  score,
  full_screen,  // of the main window
  second_screen,
  next_picture,
  clock,
  // The program
  show_lock,
  list_commands,
  show_settings,
  show_about,
};

// Show mode refuses it, with a toast.
bool locked_in_show(Command command);

// Runs the command, unless show mode locks it: then it tells the user so, and returns false.
bool run_command(App& app, Command command);

}  // namespace zov::player
