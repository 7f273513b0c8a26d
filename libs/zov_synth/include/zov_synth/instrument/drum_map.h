// The pieces of a drum kit, and which MIDI key plays which.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <initializer_list>

namespace zov::synth {

// Settings store these numbers.
enum class DrumPiece : std::uint8_t {
  kick,
  snare,
  hi_hat,
  high_tom,
  crash_1,
  other,
  cowbell,
  mid_tom,
  low_tom,
  ride,
  splash,
  china,
  crash_2,
  ride_bell,
};

inline constexpr std::size_t drum_piece_count = 14;

constexpr std::size_t index_of(DrumPiece piece) {
  return static_cast<std::size_t>(piece);
}

inline constexpr std::array<DrumPiece, 128> general_midi_drum_pieces = [] {
  std::array<DrumPiece, 128> pieces{};
  pieces.fill(DrumPiece::other);
  const auto assign = [&](DrumPiece piece, std::initializer_list<int> keys) {
    for (const auto key : keys) pieces[key] = piece;
  };
  assign(DrumPiece::kick, {35, 36});
  assign(DrumPiece::snare, {37, 38, 39, 40});
  assign(DrumPiece::hi_hat, {42, 44, 46});
  assign(DrumPiece::low_tom, {41, 43, 45, 47});
  assign(DrumPiece::mid_tom, {48});
  assign(DrumPiece::high_tom, {50});
  assign(DrumPiece::crash_1, {49});
  assign(DrumPiece::crash_2, {57});
  assign(DrumPiece::ride, {51, 59});
  assign(DrumPiece::ride_bell, {53});
  assign(DrumPiece::china, {52});
  assign(DrumPiece::splash, {55});
  assign(DrumPiece::cowbell, {56});
  return pieces;
}();

// General MIDI unless changed.
struct DrumMap {
  bool on = true;  // whether each piece gets a strip of its own
  std::array<DrumPiece, 128> pieces = general_midi_drum_pieces;

  constexpr DrumPiece piece_of(int key) const { return pieces[key & 0x7F]; }
};

}  // namespace zov::synth
