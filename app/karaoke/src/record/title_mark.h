// The product's title in the lower right corner of every screen video, white on a soft shadow.
#pragma once

#include <array>
#include <cstdint>
#include <span>

namespace zov::player {

struct TitleMark {
  static constexpr int width = 300;
  static constexpr int height = 40;

  std::array<std::uint8_t, width * height> letters;  // bold white letters, rows from the top
  std::array<std::uint8_t, width * height> shadow;   // a blurred copy of them
};

const TitleMark& title_mark();

// Over a picture of RGBA pixels, scaled to its width and 6 pixels from its right and bottom edges.
void stamp_title(std::span<std::uint8_t> rgba, int width, int height);

}  // namespace zov::player
