// Takes the events out of one "MTrk" chunk.
#pragma once

#include "zov_base/byte_reader.h"
#include "zov_ncnparser/midi_events.h"

namespace zov::ncn {

// As much of `count` bytes as there is: sizes in MIDI files often claim too much.
inline ByteSpan take_up_to(ByteReader& in, std::uint64_t count) {
  return *in.bytes(std::min<std::uint64_t>(count, in.remaining()));
}

class TrackReader {
 public:
  explicit TrackReader(ByteSpan track) : in_(track) {}

  // Nothing at End of Track, at the end of the data and at an event that cannot be read.
  std::optional<MidiEvent> next();
  std::uint32_t tick() const { return tick_; }

 private:
  Result<MidiEvent> read_event();
  Result<std::uint8_t> read_status();
  Result<std::uint32_t> read_variable_length();

  ByteReader in_;
  std::uint32_t tick_ = 0;
  std::optional<std::uint8_t> running_status_;
};

}  // namespace zov::ncn
