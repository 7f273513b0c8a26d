// How the stage lays out, colours and outlines lyrics and chords.
#pragma once

#include "config/colour.h"

namespace zov::config {

enum class LyricMode : std::uint8_t { scroll, classic, wide };
enum class ChordStyle : std::uint8_t { guitar, piano, strip };

struct LyricColors {
  Rgb unsung{242, 244, 247};
  Rgb sung{255, 210, 63};   // also the first singer's colour
  Rgb wipe{255, 242, 154};  // the syllable being sung
  Rgb outline{10, 12, 16};

  bool operator==(const LyricColors&) const = default;
};

struct PartColors {
  Rgb singer2{79, 195, 247};
  Rgb singer3{105, 240, 174};
  Rgb harmony{255, 126, 182};

  bool operator==(const PartColors&) const = default;
};

// Three layers around the letters. A width of 0 draws no layer.
struct LyricBorder {
  Rgb inner_color{10, 12, 16};
  float inner_width = 1;
  Rgb outer_color{0, 0, 0};
  float outer_width = 0;
  Rgb shadow_color{10, 12, 16};
  float shadow_width = 1;

  bool operator==(const LyricBorder&) const = default;
};

struct LyricBorders {
  LyricBorder normal;  // not yet sung
  LyricBorder sung;

  bool operator==(const LyricBorders&) const = default;
};

}  // namespace zov::config
