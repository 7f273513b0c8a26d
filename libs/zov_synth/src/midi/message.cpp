/*
 * Recognises the SysEx messages that reset a synth or switch a part between drums and melody, and
 * reduces each to a three-byte message; others give none. `sysex_reset_kind` drops the closing F7,
 * checks the length and chooses a reader by the second byte. The readers count positions from the
 * leading F0, so they need the message whole from its start.
 */
#include "zov_synth/midi/message.h"

namespace zov::synth {
namespace {

using ShortMessage = std::array<std::uint8_t, 3>;

constexpr std::uint8_t end_of_sysex = 0xF7;
constexpr std::uint8_t universal_id = 0x7E;
constexpr std::uint8_t gs_id = 0x41;
constexpr std::uint8_t xg_id = 0x43;

constexpr ShortMessage reset{midi::system, midi::system_reset, 0};

ShortMessage drum_part(int channel, bool drums) {
  // Channel and drum flag share the last byte.
  return {midi::system, midi::drum_mode,
          static_cast<std::uint8_t>(channel | (drums ? midi::drum_mode_on : 0))};
}

// F0 7E device 09 mode
std::optional<ShortMessage> from_universal(ByteSpan m) {
  constexpr std::uint8_t general_midi = 0x09;
  // Reading `m[4]` relies on the caller's check for more than four bytes. The device byte `m[2]`
  // may be anything.
  if (m[3] == general_midi && m[4] >= 1 && m[4] <= 3) return reset;
  return std::nullopt;
}

// GS counts the drum part first.
int channel_of_gs_part(int part) {
  // With the drum channel at 9, part 0 is channel 9, parts 1 to 9 are channels 0 to 8, and 10 to
  // 15 keep their number.
  if (part == 0) return midi::drum_channel;
  return part <= midi::drum_channel ? part - 1 : part;
}

// F0 41 device 42 12 address[3] value
std::optional<ShortMessage> from_gs(ByteSpan m) {
  constexpr std::uint8_t model = 0x42;
  constexpr std::uint8_t data_set = 0x12;
  if (m.size() < 9 || m[3] != model || m[4] != data_set) return std::nullopt;

  const auto address = m[5] << 16 | m[6] << 8 | m[7];
  if (address == 0x00'00'7F || address == 0x40'00'7F) return reset;
  // The mask ignores the part number in the middle byte: 40 12 15 matches, with part 2, which is
  // channel 1.
  if ((address & 0xFF'F0'FF) == 0x40'10'15) return drum_part(channel_of_gs_part(m[6] & 0x0F), m[8] != 0);
  return std::nullopt;
}

// F0 43 1n 4C address[3] value
std::optional<ShortMessage> from_xg(ByteSpan m) {
  constexpr std::uint8_t parameter_change = 0x10;
  constexpr std::uint8_t model = 0x4C;
  if (m.size() < 8 || (m[2] & 0xF0) != parameter_change || m[3] != model) return std::nullopt;

  const auto address = m[4] << 16 | m[5] << 8 | m[6];
  if (address == 0x00'00'7E || address == 0x00'00'7F) return reset;
  // The mask also requires a middle byte below 16, so `m[5]` is a valid channel.
  if ((address & 0xFF'F0'FF) == 0x08'00'07) return drum_part(m[5], m[7] != 0);
  return std::nullopt;
}

}  // namespace

std::optional<ShortMessage> sysex_reset_kind(ByteSpan message) {
  // Stripped first, so that the length checks here and in the readers count the content alone.
  if (!message.empty() && message.back() == end_of_sysex) message = message.first(message.size() - 1);
  if (message.size() <= 4 || message[0] != midi::system) return std::nullopt;
  switch (message[1]) {
    case universal_id: return from_universal(message);
    case gs_id: return from_gs(message);
    case xg_id: return from_xg(message);
    default: return std::nullopt;
  }
}

}  // namespace zov::synth
