// A small band on which each kind of mixer strip has something to show.
#pragma once

#include "zov_base/bytes.h"
#include "zov_fixtures/midi.h"

namespace zov::player {

// Channel 1 piano, 3 bass, 4 guitar, 9 the melody (counted from 1), and drums playing a kick and a snare.
inline Bytes band_music() {
  fixtures::MidiTrack band;
  for (const auto& [channel, program] : {std::pair{0, 0}, {2, 33}, {3, 27}, {8, 73}})
    band.program(0, channel, program).note(0, 96000, channel, 60);
  band.note(0, 480, 9, 36).note(480, 480, 9, 38);
  return fixtures::midi_file({band});
}

}  // namespace zov::player
