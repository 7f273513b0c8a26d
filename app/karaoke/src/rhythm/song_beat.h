// Where the current song is in its beats, for whatever moves with the music.
#pragma once

namespace zov::player {

class App;

struct BeatPosition {
  double beats = 0;    // from the song's start
  int in_bar = 0;      // 0 to 3
  float fraction = 0;  // of the beat, 0 to 1

  static BeatPosition at(double beats);
};

// Without a song, these are the start and 120.
BeatPosition beat_position(const App& app);
// As the song is written: the speed is not counted.
double base_bpm(const App& app);

}  // namespace zov::player
