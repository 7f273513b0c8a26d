// A short MIDI message as the engine plays it, and as it hands it on to an external port.
#pragma once

#include <cstddef>
#include <cstdint>

#include "zov_synth/midi/message.h"

namespace zov::synth {

struct MidiMessage {
  std::uint8_t status = 0;  // with its channel, or midi::system
  std::uint8_t data1 = 0;
  std::uint8_t data2 = 0;

  static constexpr MidiMessage make(std::uint8_t kind, std::size_t channel, std::uint8_t data1,
                                    std::uint8_t data2 = 0) {
    return {static_cast<std::uint8_t>(kind | channel), data1, data2};
  }
  static constexpr MidiMessage control(std::size_t channel, std::uint8_t controller, std::uint8_t value) {
    return make(midi::control_change, channel, controller, value);
  }

  constexpr std::uint8_t kind() const { return status & 0xF0; }
  constexpr std::uint8_t channel() const { return status & 0x0F; }
  constexpr bool is_system_reset() const { return status == midi::system && data1 == midi::system_reset; }

  // Bytes on the wire, the status included.
  constexpr std::size_t length() const {
    return kind() == midi::program_change || kind() == midi::channel_pressure ? 2 : 3;
  }

  // With both data bytes cut to seven bits, so that they can serve as indexes.
  constexpr MidiMessage masked() const {
    return {status, static_cast<std::uint8_t>(data1 & 0x7F), static_cast<std::uint8_t>(data2 & 0x7F)};
  }

  bool operator==(const MidiMessage&) const = default;
};

}  // namespace zov::synth
