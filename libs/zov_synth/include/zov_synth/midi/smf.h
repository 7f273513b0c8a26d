// A Standard MIDI File as one list of channel messages, sorted by their time in seconds.
#pragma once

#include <string>
#include <vector>

#include "zov_base/bytes.h"
#include "zov_base/result.h"
#include "zov_synth/midi/message.h"

namespace zov::synth {

struct SmfEvent {
  double time = 0;          // seconds
  std::uint8_t status = 0;  // with its channel, or midi::system
  std::uint8_t data1 = 0;   // below 128, and 0 where the message has fewer data bytes
  std::uint8_t data2 = 0;
  std::uint8_t len = 3;  // bytes, the status included

  constexpr std::uint8_t kind() const { return status & 0xF0; }
  constexpr std::uint8_t channel() const { return status & 0x0F; }
  constexpr bool is_note_on() const { return kind() == midi::note_on && data2 > 0; }
  constexpr bool is_note_off() const {
    return kind() == midi::note_off || (kind() == midi::note_on && data2 == 0);
  }
  // The order of events at one time: a note finds its settings made and its key released.
  constexpr int rank() const { return is_note_on() ? 2 : is_note_off() ? 1 : 0; }

  bool operator==(const SmfEvent&) const = default;
};

struct Smf {
  std::string name;
  std::vector<SmfEvent> events;  // by time, then by rank
  std::vector<double> beats;     // seconds of each quarter note; empty for time-code files
  std::size_t tracks = 0;
  double duration = 0;  // seconds
  double bpm = 120;     // at the start
  std::uint16_t format = 0;
  std::uint16_t note_channels = 0;  // bit n: channel n plays a note
};

namespace smf {

// Damage inside a track ends only that track. `fallback_name` serves when the first track has no name.
Result<Smf> parse(ByteSpan bytes, std::string_view fallback_name = {});

}  // namespace smf
}  // namespace zov::synth
