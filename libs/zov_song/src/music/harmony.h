// The tables of chords and keys that naming, chord finding and key estimation share.
#pragma once

#include <array>
#include <iterator>

#include "zov_song/chordfind.h"

namespace zov::song::chordfind {

inline constexpr std::size_t octave = 12;

// How much of each pitch class there is, from C upwards.
template <class T>
using Chroma = std::array<T, octave>;

struct KindTraits {
  std::string_view suffix;
  std::array<std::uint8_t, 4> intervals;
  std::size_t tones;
  int tones_required;  // clearly present, for the finder to believe the chord
  float penalty;       // makes the finder prefer the plainer chord
};

// In the order of `ChordKind`.
inline constexpr KindTraits chord_kinds[] = {
    {"", {0, 4, 7}, 3, 2, 0.0f},          {"m", {0, 3, 7}, 3, 2, 0.0f},
    {"7", {0, 4, 7, 10}, 4, 4, 0.05f},    {"m7", {0, 3, 7, 10}, 4, 4, 0.05f},
    {"maj7", {0, 4, 7, 11}, 4, 4, 0.05f}, {"sus4", {0, 5, 7}, 3, 2, 0.10f},
    {"dim", {0, 3, 6}, 3, 2, 0.15f},
};
inline constexpr std::size_t kind_count = std::size(chord_kinds);

constexpr const KindTraits& traits_of(ChordKind kind) {
  return chord_kinds[static_cast<std::size_t>(kind)];
}

// The key whose Krumhansl-Kessler profile correlates best; among equals the lowest tonic, and major.
template <class T>
Key likeliest_key(const Chroma<T>& chroma);

bool is_in_key(std::size_t pitch_class, Key key);

}  // namespace zov::song::chordfind
