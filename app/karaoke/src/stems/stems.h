// The recorded audio of the current song: its stems, or the one file of a painted song.
#pragma once

#include <optional>
#include <string>
#include <vector>

namespace zov::player {

struct Stems {
  bool stem_song_on = false;        // a studio stem song is loaded
  bool song_stems_on = false;       // a MIDI song that carries stems is loaded
  std::optional<bool> guide_vocal;  // for painted songs only
  std::optional<std::string> error;
  std::vector<float> gains;  // dB that each stem starts at
  std::vector<std::size_t> lead_stems;
};

}  // namespace zov::player
