// What show mode locks asks for a pass, and only `show_pass` hands one out, once the lock has let the command
// through. `run_command` asks for it before it runs a command; a control that does a locked command's work in
// its own way (the lite player's sound sets stand for the sound window) asks for the pass of the command it
// stands for. No key, menu, button or edition can therefore reach what a command does past the lock.
#pragma once

#include <cstdint>
#include <optional>

namespace zov::player {

class App;
enum class Command : std::uint8_t;

class ShowPass;

// The dangerous buttons that no command stands for. Show mode locks them all; `sing_now` and `medley_trim`
// only while a song plays, so that an idle show can still be started from the lists and set up.
enum class LockedButton : std::uint8_t {
  reset_settings,
  remove_song_folder,
  remove_damaged_songs,
  // The sound system, the card, its rate and channels, the output split and mono pairs, the click's route and
  // its device, the MIDI output: the sound breaks or moves.
  sound_output,
  sing_now,         // another song in place of the one that plays
  song_cut,         // a new start or end for the song's cut, or a jump to just before its end
  medley_trim,      // the medley's trim: the song that plays ends at its last drum hit, or no longer
  reset_mix,        // the whole mixer, the master equaliser, the song's channels or the kit's tuning at once
  forget_song_mix,  // the mix locked to the song that plays
  silence_others,   // a strip's solo or a bus's mute: the rest of the song, or all of it, goes quiet
};

// Whether show mode refuses the button now.
bool locked_in_show(const App& app, LockedButton button);

// A pass for what the command does, unless show mode locks it: then the user is told so, and there is none.
std::optional<ShowPass> show_pass(App& app, Command command);
std::optional<ShowPass> show_pass(App& app, LockedButton button);

class ShowPass {
  ShowPass() = default;
  friend std::optional<ShowPass> show_pass(App& app, Command command);
  friend std::optional<ShowPass> show_pass(App& app, LockedButton button);
};

}  // namespace zov::player
