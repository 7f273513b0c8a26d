// Takes the events out of one "MTrk" chunk.
#pragma once

#include "zov_base/byte_reader.h"
#include "zov_ncnparser/midi_events.h"

namespace zov::ncn {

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
