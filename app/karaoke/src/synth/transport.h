// The song in the engine: loading, playing, seeking, key, speed and human feel.
#pragma once

#include <bitset>

#include "synth/synth_control.h"

namespace zov::config {
struct Settings;
}

namespace zov::synth {
struct Smf;
}

namespace zov::player {

using SharedSong = std::shared_ptr<const synth::Smf>;
using HumanAmounts = std::array<float, 8>;  // 0 to 1, in the order of `synth::human::Family`

enum class PlayState { fresh, stopped, playing, paused };

// What the start of a song may wait for: its own audio, being decoded, and the sound files of the rack, being
// read for the first time. Neither wait lets any of the song go by unheard.
enum class Hold : std::uint8_t { audio, sounds };

struct Transport {
  SharedSong song;
  SharedSong song_human;  // what the engine plays, when there is one
  HumanAmounts human{};
  std::bitset<128> drum_notes;  // those that the song uses
  PlayState play_state = PlayState::fresh;
  std::bitset<2> holds;   // of `Hold`: what the start waits for
  bool end_seen = false;  // the engine was seen playing this song, so its stop is the song's end
  int key = 0;            // semitones
  double speed = 1;
};

inline constexpr int max_key_shift = 12;
inline constexpr double min_speed = 0.5;
inline constexpr double max_speed = 1.5;

// Nothing when the amounts change no note. Any thread may call this.
SharedSong humanized(const synth::Smf& song, const HumanAmounts& amounts);
HumanAmounts human_amounts(const config::Settings& settings);

// Leaves the song stopped at its start, with no start held. `human` is its humanised copy, or null.
void set_song(SynthControl& synth, SharedSong song, SharedSong human);

// Sends the song again, to go on from `seconds` in the present play state.
void resend_song(SynthControl& synth, double seconds);

// While a hold is set the state changes, but the engine waits until `release_hold` has let the last one go.
void play(SynthControl& synth);
void hold(SynthControl& synth, Hold what);
void release_hold(SynthControl& synth, Hold what);
bool is_held(const SynthControl& synth);
void toggle_pause(SynthControl& synth);
// Back to the song's start.
void stop(SynthControl& synth);
void seek(SynthControl& synth, double seconds);
// Gives instruments that join a song under way the programs and controllers that it has set so far.
void chase_song(SynthControl& synth);

// Neither does anything in stem mode.
void set_key(SynthControl& synth, int semitones);
void set_speed(SynthControl& synth, double speed);

// The song goes on from where it is.
void set_human_feel(SynthControl& synth, const HumanAmounts& amounts);

// Seconds; 0 without a song. Never a position of the song before.
double song_position(const SynthControl& synth);
double song_length(const SynthControl& synth);

// Once a frame. True once, when the engine has played the song to its end; the state is then `stopped`.
bool take_song_end(SynthControl& synth);

}  // namespace zov::player
