// A song's note-on and note-off events, paired into notes.
#pragma once

#include "zov_synth/midi/smf.h"

namespace zov::synth {

struct MidiNote {
  static constexpr std::uint8_t drum_program = 255;

  std::size_t on_event = 0;  // indexes into the song's events
  std::optional<std::size_t> off_event;
  double start = 0;  // seconds
  double end = 0;
  std::uint8_t channel = 0;
  std::uint8_t key = 0;
  std::uint8_t velocity = 0;
  std::uint8_t program = 0;  // the channel's at the time; `drum_program` on the drum channel
};

// In the order of their note-ons. A note-off ends the oldest open note of its key. A note that is never
// ended lasts to the end of the song, or 50 ms on the drum channel.
std::vector<MidiNote> midi_notes(const Smf& song);

}  // namespace zov::synth
