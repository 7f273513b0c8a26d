// What each drum clock plays on a tick. They know nothing of time: the clock's thread calls them.
#pragma once

#include <vector>

#include "rhythm/rhythm.h"
#include "zov_synth/engine/commands.h"

namespace zov::player {

inline constexpr std::size_t ticks_per_beat = 12;

using TickSounds = std::vector<synth::EngineCmd>;

// The chosen style and the metronome. A new player starts both at the top of the bar.
class GroovePlayer {
 public:
  static bool is_active(const RhythmState& state);
  static double tick_seconds(const RhythmState& state);
  TickSounds tick(RhythmState& state);

 private:
  void play_style(const RhythmState& state, TickSounds& sounds);
  void play_metronome(RhythmState& state, TickSounds& sounds);

  std::size_t style_ = 0;
  std::size_t style_tick_ = 0;
  std::size_t click_beats_ = 0;  // 0 while the metronome is silent
  std::size_t click_tick_ = 0;
};

// Light Latin percussion in the time signature and tempo of the song.
class PercussionPlayer {
 public:
  static bool is_active(const RhythmState& state);
  static double tick_seconds(const RhythmState& state);
  TickSounds tick(const RhythmState& state);

 private:
  std::size_t tick_ = 0;
};

}  // namespace zov::player
