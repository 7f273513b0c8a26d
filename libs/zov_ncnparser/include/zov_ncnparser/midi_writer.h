// Writes Standard MIDI Files from events at absolute ticks.
#pragma once

#include <map>

#include "zov_base/bytes.h"

namespace zov::ncn {

// Events may be added in any order; those at one tick keep the order in which they came.
class MidiTrack {
 public:
  MidiTrack& note(std::uint32_t tick, std::uint32_t length, int channel, int key, int velocity = 100);
  MidiTrack& program(std::uint32_t tick, int channel, int program);
  MidiTrack& control(std::uint32_t tick, int channel, int controller, int value);
  MidiTrack& tempo(std::uint32_t tick, std::uint32_t micros_per_quarter);
  MidiTrack& meta(std::uint32_t tick, std::uint8_t type, std::string_view data);
  // Any event, from its status byte on.
  MidiTrack& event(std::uint32_t tick, Bytes bytes);

  // The body of the track's chunk, closed by End of Track.
  Bytes bytes() const;

 private:
  std::multimap<std::uint32_t, Bytes> events_;
};

Bytes midi_file(const std::vector<MidiTrack>& tracks, std::uint16_t division = 480);
Bytes raw_midi_file(const std::vector<Bytes>& track_bodies, std::uint16_t division = 480);

}  // namespace zov::ncn
