// Presets chosen in place of a General MIDI instrument or of a drum piece.
#pragma once

#include <cstdint>
#include <string>

namespace zov::config {

struct SavedInstrument {
  std::uint8_t instrument = 0;  // the program number that is replaced
  std::string font;
  std::uint16_t bank = 0;
  std::uint8_t program = 0;

  bool operator==(const SavedInstrument&) const = default;
};

struct SavedPiece {
  std::size_t piece = 0;  // in drum map order
  std::string font;
  std::uint16_t bank = 0;
  std::uint8_t program = 0;

  bool operator==(const SavedPiece&) const = default;
};

}  // namespace zov::config
