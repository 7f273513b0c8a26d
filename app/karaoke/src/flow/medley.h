// One song running into the next.
#pragma once

#include <cstdint>
#include <optional>
#include <vector>

namespace zov::player {

// Times are on the UI clock.
struct Medley {
  struct Transition {
    double next_start = 0;
    double fill_end = 0;
  };
  struct CountIn {
    double due = 0;
    double step = 0;  // seconds between clicks
    int clicks = 0;
  };
  struct FillHit {
    double time = 0;
    std::uint8_t note = 0;
    std::uint8_t velocity = 0;
  };

  std::optional<Transition> transition;
  std::optional<double> next_start;  // handed to the song that follows
  std::optional<double> tempo;       // the reference, in beats per minute
  std::optional<CountIn> count_in;
  std::vector<FillHit> fill_hits;  // the next one due is the last
  bool advancing = false;
  bool song_ended = false;  // the advance came from the end of a song
  bool rhythm_after_medley = false;
};

}  // namespace zov::player
