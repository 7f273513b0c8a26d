/*
 * Turns the bytes of one track chunk into channel events, tempo changes and a name. The loop in
 * read() takes a delta time and one event per turn, until the end-of-track mark or the first
 * failed read. A failure travels up through ZOV_TRY and merely stops the loop, so the events
 * gathered before it are kept. The tick count and the running status carry over from one event to
 * the next.
 */
#include "midi/track_reader.h"

#include <algorithm>

#include "midi/thai_bytes.h"
#include "zov_base/byte_reader.h"
#include "zov_base/unicode.h"

namespace zov::synth::smf {
namespace {

constexpr std::uint8_t status_flag = 0x80;
constexpr std::uint8_t data_mask = 0x7F;

constexpr std::uint8_t time_code_status = 0xF1;
constexpr std::uint8_t song_position_status = 0xF2;
constexpr std::uint8_t song_select_status = 0xF3;
constexpr std::uint8_t escape_status = 0xF7;
constexpr std::uint8_t meta_status = 0xFF;

constexpr std::uint8_t track_name_type = 0x03;
constexpr std::uint8_t end_of_track_type = 0x2F;
constexpr std::uint8_t tempo_type = 0x51;

// Seven bits a byte, highest first, with the top bit set on all but the last: 0x81 0x48 gives 1 <<
// 7 | 0x48 = 200. Four bytes fill 28 bits, so the shift cannot lose any.
Result<std::uint32_t> read_varlen(ByteReader& in) {
  constexpr int most_bytes = 4;
  std::uint32_t value = 0;
  for (int i = 0; i < most_bytes; ++i) {
    const auto byte = in.u8();
    if (!byte) return fail("truncated variable-length value");
    value = value << 7 | (*byte & data_mask);
    if (!(*byte & status_flag)) return value;
  }
  return fail("variable-length value too long");
}

// Windows-874 bytes can be valid UTF-8 by chance, but then they do not come out as Thai.
std::string decode_name(std::string_view bytes) {
  const auto is_thai = [](char32_t code) { return code >= 0x0E00 && code <= 0x0E7F; };
  const bool is_utf8 = utf8::is_valid(bytes) && std::ranges::any_of(utf8::decode(bytes), is_thai);
  return std::string(trim(is_utf8 ? std::string(bytes) : decode_thai_bytes(bytes)));
}

class TrackReader {
 public:
  explicit TrackReader(ByteSpan data) : in_(data) {}

  // Moves the track out, so a reader serves only once.
  Track read() && {
    while (!ended_ && read_event()) {
    }
    return std::move(track_);
  }

 private:
  Result<> read_event() {
    // Counted even when the event itself is then skipped, or later events would come too early.
    tick_ += ZOV_TRY(read_varlen(in_));
    const auto status = ZOV_TRY(read_status());
    if (status < midi::system) return read_channel_message(status);
    switch (status) {
      case midi::system: return read_system_exclusive();
      case meta_status: return read_meta_event();
      case escape_status: ZOV_TRY(read_block()); return {};
      case time_code_status:
      case song_select_status: return in_.skip(1);
      case song_position_status: return in_.skip(2);
      default: return {};
    }
  }

  Result<std::uint8_t> read_status() {
    // A data byte stays in the stream for read_data_byte: after 90 3C 64 and a delta time, the
    // bytes 40 64 make another 0x90 message. At the end of the data, u8() supplies the failure.
    if (in_.at_end() || in_.rest().front() & status_flag) return in_.u8();
    if (!running_status_) return fail("data byte without a status");
    return *running_status_;
  }

  // Data bytes serve as indexes later, so a damaged one loses its top bit here.
  Result<std::uint8_t> read_data_byte() { return static_cast<std::uint8_t>(ZOV_TRY(in_.u8()) & data_mask); }

  Result<> read_channel_message(std::uint8_t status) {
    SmfEvent event{.status = status};
    event.data1 = ZOV_TRY(read_data_byte());
    // These two carry a single data byte; a second read would swallow the next delta time.
    if (event.kind() == midi::program_change || event.kind() == midi::channel_pressure) {
      event.len = 2;
    } else {
      event.data2 = ZOV_TRY(read_data_byte());
    }
    track_.events.push_back({tick_, event});
    track_.last_tick = tick_;
    running_status_ = status;
    return {};
  }

  // The counted bytes of a system-exclusive or meta event, which cancels the running status.
  Result<ByteSpan> read_block() {
    running_status_.reset();
    return in_.bytes_up_to(ZOV_TRY(read_varlen(in_)));
  }

  Result<> read_system_exclusive() {
    auto message = to_bytes(ZOV_TRY(read_block()));
    // The status byte is not among the counted bytes.
    message.insert(message.begin(), midi::system);
    if (const auto known = sysex_reset_kind(message)) {
      const auto [status, data1, data2] = *known;
      track_.events.push_back({tick_, {.status = status, .data1 = data1, .data2 = data2}});
    }
    return {};
  }

  Result<> read_meta_event() {
    const auto type = ZOV_TRY(in_.u8());
    const auto data = ZOV_TRY(read_block());
    if (type == track_name_type && track_.name.empty()) {
      track_.name = decode_name(text_of(data));
    } else if (type == tempo_type && data.size() >= 3) {
      // Highest byte first: 07 A1 20 is 500000 microseconds per quarter note. Zero is dropped,
      // since ticks would then take no time.
      const std::uint32_t tempo = data[0] << 16 | data[1] << 8 | data[2];
      if (tempo != 0) track_.tempo_changes.push_back({tick_, tempo});
    } else if (type == end_of_track_type) {
      // Includes this event's own delta, so silence after the last note is part of the length.
      track_.last_tick = tick_;
      ended_ = true;
    }
    return {};
  }

  ByteReader in_;
  Track track_;
  std::uint64_t tick_ = 0;
  std::optional<std::uint8_t> running_status_;
  bool ended_ = false;
};

}  // namespace

Track read_track(ByteSpan data) {
  return TrackReader(data).read();
}

}  // namespace zov::synth::smf
