// How well the current song is sung, and the banner of the last one.
#pragma once

#include <optional>

namespace zov::player {

struct ScoreBanner {
  double shown_at = 0;  // on the UI clock
  int score = 0;        // 0 to 100
  int stars = 1;        // 1 to 5
};

struct Score {
  double voiced = 0;  // seconds; both start again with each song
  double on_pitch = 0;
  double counted_to = 0;  // the position in the song
  std::optional<ScoreBanner> banner;
};

}  // namespace zov::player
