// The two drum clocks, which play without a song: grooves with the metronome, and percussion.
#pragma once

#include <cstddef>
#include <optional>

namespace zov::player {

struct Rhythm {
  // What a studio stem song has switched off, until a song of another kind comes.
  struct Parked {
    std::optional<std::size_t> style;
    bool metronome_on = false;
    bool perc_on = false;
    bool medley = false;
  };
  struct Restart {
    double due = 0;
    std::size_t style = 0;
  };

  std::optional<Parked> parked;
  std::optional<Restart> restart;
};

}  // namespace zov::player
