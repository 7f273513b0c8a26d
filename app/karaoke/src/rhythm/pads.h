// The drum pads: the kit played by hand from the keyboard or from a top view of it.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace zov::player {

struct SynthControl;

struct DrumPad {
  std::string_view key_label;  // as printed: "Z", or "Shift" for the pad that has no letter
  std::string_view icon;       // its picture among the instrument pictures
  std::string_view name;       // Thai, for `tr`
  std::uint8_t note = 0;       // General MIDI drum note
  char letter = 0;             // the key that plays it, none for Shift
};

// 19 pads: the bottom keyboard row with Shift (feet, snare, hi-hat), the middle row (toms and cowbell) and
// the top row (cymbals).
std::span<const DrumPad> drum_pads();
// The pad of a key label: "Shift", or one letter.
std::optional<std::size_t> pad_for_label(std::string_view label);
// The pad that a letter plays, A to Z in either case.
std::optional<std::size_t> pad_for_letter(char letter);

// An ellipse of the kit picture that plays the pad of its label, in the picture's units: 1536 by 1024 from
// the top left corner.
struct KitSpot {
  std::string_view key_label;
  float x = 0;
  float y = 0;
  float radius_x = 0;
  float radius_y = 0;
  float label_x = 0;  // where the pads window prints the key
  float label_y = 0;
};

inline constexpr float kit_picture_width = 1536;
inline constexpr float kit_picture_height = 1024;

// Smaller spots come before the larger ones around them, so that they win.
std::span<const KitSpot> kit_spots();

// Where the picture is shown on screen, in points: its width maps the picture's 1536 units.
struct KitFrame {
  float left = 0;
  float top = 0;
  float width = 0;
};

// The first spot under the point; none outside the picture.
std::optional<std::size_t> spot_at(float x, float y, const KitFrame& frame);

// Every hand-played hit: at once, not velocity-sensitive, outside the song.
inline constexpr std::uint8_t pad_velocity = 110;
void hit_pad(SynthControl& synth, std::uint8_t note);

}  // namespace zov::player
