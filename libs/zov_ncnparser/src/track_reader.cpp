/*
 * Decodes the events of a track one at a time, and writes variable-length numbers. `next` calls
 * `read_event`, which reads the delta, then the status, then the data, so each call starts where
 * the last one stopped. The tick and the running status carry over between calls.
 */
#include "track_reader.h"

#include "zov_base/numeric.h"

namespace zov::ncn {

namespace {

constexpr std::uint8_t top_bit = 0x80;
constexpr std::uint8_t low_bits = 0x7F;
constexpr std::uint8_t sysex_status = 0xF0;
constexpr std::uint8_t sysex_escape_status = 0xF7;
constexpr std::uint8_t time_code_status = 0xF1;
constexpr std::uint8_t song_position_status = 0xF2;
constexpr std::uint8_t song_select_status = 0xF3;
constexpr int longest_variable_length = 4;  // bytes

std::size_t data_size(ChannelMessage message) {
  return message == ChannelMessage::program_change || message == ChannelMessage::channel_pressure ? 1 : 2;
}

// The data bytes of the system messages that have any; they keep the running status, as the synth has it.
std::size_t system_data_size(std::uint8_t status) {
  switch (status) {
    case time_code_status:
    case song_select_status: return 1;
    case song_position_status: return 2;
    default: return 0;
  }
}

}  // namespace

std::optional<MidiEvent> TrackReader::next() {
  const auto event = read_event();
  if (!event || event->meta == MetaType::end_of_track) return std::nullopt;
  return *event;
}

Result<MidiEvent> TrackReader::read_event() {
  const std::uint64_t delta = ZOV_TRY(read_variable_length());
  // The delta is held in 64 bits, so the sum cannot wrap before it is cut to the largest 32-bit
  // tick.
  tick_ = saturate<std::uint32_t>(tick_ + delta);
  const auto status = ZOV_TRY(read_status());

  MidiEvent event{.tick = tick_, .status = status};
  if (event.is_channel_message()) {
    running_status_ = status;
    event.data = in_.bytes_up_to(data_size(event.message()));
  } else if (status == meta_status || status == sysex_status || status == sysex_escape_status) {
    running_status_.reset();
    if (status == meta_status) event.meta = static_cast<MetaType>(ZOV_TRY(in_.u8()));
    // Data cut short by the end of the track still makes an event, with fewer bytes.
    event.data = in_.bytes_up_to(ZOV_TRY(read_variable_length()));
  } else {
    event.data = in_.bytes_up_to(system_data_size(status));
  }
  return event;
}

Result<std::uint8_t> TrackReader::read_status() {
  // A data byte is only looked at here and stays in place, to be read as the event's first data
  // byte.
  if (in_.at_end() || (in_.rest().front() & top_bit) != 0) return in_.u8();
  if (!running_status_) return fail("data without a status");
  return *running_status_;
}

Result<std::uint32_t> TrackReader::read_variable_length() {
  std::uint32_t value = 0;
  for (int i = 0; i < longest_variable_length; ++i) {
    const auto byte = ZOV_TRY(in_.u8());
    // 0x87 0x40 gives 7 << 7 | 0x40, which is 960. Four bytes hold at most 28 bits.
    value = value << 7 | (byte & low_bits);
    if ((byte & top_bit) == 0) return value;
  }
  return fail("a number is too long");
}

void write_variable_length(ByteWriter& out, std::uint32_t value) {
  for (int shift = 28; shift > 0; shift -= 7) {
    // Leading zero groups are skipped, but later ones are written: 16384 gives 0x81 0x80 0x00.
    if (value >> shift != 0) out.u8(top_bit | (value >> shift & low_bits));
  }
  out.u8(value & low_bits);
}

}  // namespace zov::ncn
