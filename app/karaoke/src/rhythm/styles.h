// The built-in drum grooves: nine Thai, nine ballroom and nine pop styles, of one bar each.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace zov::player {

// General MIDI drum notes.
namespace drum {
inline constexpr std::uint8_t kick = 36;
inline constexpr std::uint8_t side_stick = 37;
inline constexpr std::uint8_t snare = 38;
inline constexpr std::uint8_t electric_snare = 40;
inline constexpr std::uint8_t closed_hat = 42;
inline constexpr std::uint8_t low_tom = 45;
inline constexpr std::uint8_t open_hat = 46;
inline constexpr std::uint8_t mid_tom = 47;
inline constexpr std::uint8_t high_tom = 50;
inline constexpr std::uint8_t tambourine = 54;
inline constexpr std::uint8_t cowbell = 56;
inline constexpr std::uint8_t high_conga = 63;
inline constexpr std::uint8_t low_conga = 64;
inline constexpr std::uint8_t maracas = 70;
inline constexpr std::uint8_t claves = 75;
}  // namespace drum

struct RhythmTrack {
  std::uint8_t note = 0;
  std::string_view pattern;  // a character a step: 'X' accented, 'x' plain, 'o' soft, '.' a rest
};

struct RhythmStyle {
  std::string_view name;  // Thai, for `tr`
  std::uint32_t bpm = 0;
  std::size_t per_beat = 0;  // steps: 4 for sixteenths, 3 for triplets
  std::vector<RhythmTrack> tracks;

  std::size_t steps() const { return tracks.front().pattern.size(); }
};

std::span<const RhythmStyle> rhythm_styles();

}  // namespace zov::player
