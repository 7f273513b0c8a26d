// Chords: their names, finding them in a song's notes, and the key that they suggest.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace zov::song {

enum class ChordKind : std::uint8_t { major, minor, dominant7, minor7, major7, sus4, dim };

// Roots and tonics are pitch classes, 0 to 11 from C.
struct Chord {
  ChordKind kind = ChordKind::major;
  std::uint8_t root = 0;

  bool operator==(const Chord&) const = default;
};

struct ChordSpan {
  double start = 0;  // seconds
  double end = 0;
  ChordKind kind = ChordKind::major;
  std::uint8_t root = 0;

  bool operator==(const ChordSpan&) const = default;
};

struct ChordNote {
  double start = 0;  // seconds
  double end = 0;
  std::uint8_t key = 0;
  std::uint8_t velocity = 0;
};

struct Key {
  std::uint8_t tonic = 0;
  bool minor = false;

  bool operator==(const Key&) const = default;
};

namespace chordfind {

// Semitones above the root, the root's own 0 first.
std::span<const std::uint8_t> chord_intervals(ChordKind kind);
// With sharps only: "C", "F#m", "A#maj7". The root counts modulo 12.
std::string chord_label(ChordKind kind, int root);
// The nearest of the seven kinds to any usual chord name. A bass note after "/" is ignored.
std::optional<Chord> parse_chord(std::string_view text);

// The chords in time order. A duration above six hours can only be damage, and gives none.
std::vector<ChordSpan> find_chords(std::span<const ChordNote> notes, double bpm, double duration);
// Nothing when the spans take no time.
std::optional<Key> key_from_chords(std::span<const ChordSpan> spans);

}  // namespace chordfind

}  // namespace zov::song
