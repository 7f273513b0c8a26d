// The events of a Standard MIDI File, for readers that want more of it than its timing.
#pragma once

#include "zov_base/byte_writer.h"
#include "zov_ncnparser/midi.h"

namespace zov::ncn {

inline constexpr std::uint8_t meta_status = 0xFF;

enum class MetaType : std::uint8_t {
  track_name = 0x03,
  marker = 0x06,
  cue_point = 0x07,
  end_of_track = 0x2F,
  set_tempo = 0x51,
};

// The upper half of a channel message's status byte.
enum class ChannelMessage : std::uint8_t {
  note_off = 0x80,
  note_on = 0x90,
  control_change = 0xB0,
  program_change = 0xC0,
  channel_pressure = 0xD0,
};

struct MidiEvent {
  std::uint32_t tick = 0;
  std::uint8_t status = 0;
  std::optional<MetaType> meta;
  ByteSpan data;  // shorter than it should be when the track ends inside the event

  bool is_channel_message() const { return status < 0xF0; }
  ChannelMessage message() const { return static_cast<ChannelMessage>(status & 0xF0); }
  std::uint8_t channel() const { return status & 0x0F; }
};

class MidiListener {
 public:
  virtual ~MidiListener() = default;

  // Every event but End of Track, track after track. False rejects the event and ends its track.
  virtual bool on_event(const MidiEvent&) { return true; }
  virtual void on_track_end(std::uint32_t /*last_tick*/) {}
};

// `parse_midi`, telling the listener of all that it meets on the way.
Result<NcnMidi, NcnError> parse_midi(ByteSpan bytes, MidiListener& listener);

// A delta time or a size: seven bits to the byte, the most significant first.
void write_variable_length(ByteWriter& out, std::uint32_t value);

}  // namespace zov::ncn
