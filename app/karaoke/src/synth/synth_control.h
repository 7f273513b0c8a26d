// The player's handle on the engine, with a mirror of every value that it has sent.
#pragma once

namespace zov::player {

enum class PlayState { fresh, stopped, playing, paused };

struct SynthControl {
  PlayState play_state = PlayState::fresh;
  float volume = 0.8f;  // 0 to 1
  int key = 0;          // semitones
  double speed = 1;
};

}  // namespace zov::player
