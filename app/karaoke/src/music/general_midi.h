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

// The sixteen families of eight programs each, as the standard names them.
extern const std::array<std::string_view, 16> general_midi_families;

inline std::string_view general_midi_family(std::uint8_t program) {
  return general_midi_families[(program & 0x7F) / 8];
}

// Whether a search finds the program: its name holds the query, or the query is its number as shown, from 1.
// The query is trimmed and lower-cased by the caller.
bool gm_program_matches(std::string_view query, std::uint8_t program);

}  // namespace zov::player
