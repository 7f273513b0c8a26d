// The numbers of the MIDI standard, and the short form in which the engine takes system-exclusive messages.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

#include "zov_base/bytes.h"

namespace zov::synth {
namespace midi {

inline constexpr int channel_count = 16;
inline constexpr int key_count = 128;
inline constexpr int drum_channel = 9;
inline constexpr int bend_centre = 8192;

// The high half of a status byte.
inline constexpr std::uint8_t note_off = 0x80;
inline constexpr std::uint8_t note_on = 0x90;
inline constexpr std::uint8_t key_pressure = 0xA0;
inline constexpr std::uint8_t control_change = 0xB0;
inline constexpr std::uint8_t program_change = 0xC0;
inline constexpr std::uint8_t channel_pressure = 0xD0;
inline constexpr std::uint8_t pitch_bend = 0xE0;
inline constexpr std::uint8_t system = 0xF0;

// The first data byte of our own three-byte messages with status `system`.
inline constexpr std::uint8_t system_reset = 1;
inline constexpr std::uint8_t drum_mode = 2;  // the second data byte is the channel, plus `drum_mode_on`
inline constexpr std::uint8_t drum_mode_on = 0x10;

namespace cc {
inline constexpr std::uint8_t bank_msb = 0;
inline constexpr std::uint8_t modulation = 1;
inline constexpr std::uint8_t data_entry_msb = 6;
inline constexpr std::uint8_t volume = 7;
inline constexpr std::uint8_t pan = 10;
inline constexpr std::uint8_t expression = 11;
inline constexpr std::uint8_t bank_lsb = 32;
inline constexpr std::uint8_t data_entry_lsb = 38;
inline constexpr std::uint8_t sustain = 64;
inline constexpr std::uint8_t reverb_send = 91;
inline constexpr std::uint8_t chorus_send = 93;
inline constexpr std::uint8_t data_increment = 96;
inline constexpr std::uint8_t data_decrement = 97;
inline constexpr std::uint8_t nrpn_lsb = 98;
inline constexpr std::uint8_t nrpn_msb = 99;
inline constexpr std::uint8_t rpn_lsb = 100;
inline constexpr std::uint8_t rpn_msb = 101;
inline constexpr std::uint8_t all_sound_off = 120;
inline constexpr std::uint8_t reset_controllers = 121;
inline constexpr std::uint8_t all_notes_off = 123;
}  // namespace cc

}  // namespace midi

// Our short message for a General MIDI, GS or XG reset or drum-part setting; nothing for any other.
// `message` starts with 0xF0 and may end with 0xF7.
std::optional<std::array<std::uint8_t, 3>> sysex_reset_kind(ByteSpan message);

}  // namespace zov::synth
