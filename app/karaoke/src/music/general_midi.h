// The 128 program names of General MIDI Level 1, as the standard spells them.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace zov::player {

extern const std::array<std::string_view, 128> general_midi_names;

// Program 0 is "Acoustic Grand Piano"; numbers past 127 wrap into the table as MIDI data bytes do.
inline std::string_view general_midi_name(std::uint8_t program) {
  return general_midi_names[program & 0x7F];
}

}  // namespace zov::player
