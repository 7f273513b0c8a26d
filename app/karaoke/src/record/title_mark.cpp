/*
 * Draws the title from a small built-in font into two masks, one of letters and one of their
 * blurred shadow, and blends both onto RGBA pictures. The masks are built once, on the first call
 * of title_mark, and are read unchanged by each stamp after it. stamp_title picks mask pixels by
 * nearest position, so a narrow picture gets a smaller title without the masks being drawn again.
 */
#include "record/title_mark.h"

#include <algorithm>
#include <cmath>
#include <string_view>

namespace zov::player {
namespace {

constexpr std::string_view title = "ZOVELTA KARAOKE";
constexpr int glyph_width = 5;
constexpr int glyph_height = 7;
constexpr int cell_width = glyph_width + 1;
// Where the letters lie in the mask: columns 40 to 291, rows 8 to 26.
constexpr int text_left = 40;
constexpr int text_right = 291;
constexpr int text_top = 8;
constexpr int text_bottom = 26;
constexpr int shadow_offset = 1;
constexpr int shadow_radius_x = 5;
constexpr int shadow_radius_y = 6;

using Glyph = std::array<std::uint8_t, glyph_height>;  // rows, the leftmost column in bit 4

// A character without a case, such as the space in the title, gives an all-zero glyph and so draws
// as a blank cell.
constexpr Glyph glyph(char letter) {
  switch (letter) {
    case 'Z': return {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F};
    case 'O': return {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E};
    case 'V': return {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04};
    case 'E': return {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F};
    case 'L': return {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F};
    case 'T': return {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04};
    case 'A': return {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11};
    case 'K': return {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11};
    case 'R': return {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11};
    default: return {};
  }
}

// At a point of the text's own grid: glyph units across and down from the first letter's top left.
bool inked_at(double u, double v) {
  // The sign is tested before the casts: coverage also asks at u - 0.35, which is negative at the
  // left edge, and a negative double has no defined value as std::size_t.
  if (u < 0 || v < 0 || v >= glyph_height) return false;
  // Each cell is 6 units wide, 5 of glyph and 1 of gap: u = 13.4 lies in cell 2, column 1, and u =
  // 11.2 falls in the gap of cell 1.
  const auto cell = static_cast<std::size_t>(u) / cell_width;
  const int column = static_cast<int>(u) % cell_width;
  if (cell >= title.size() || column >= glyph_width) return false;
  return (glyph(title[cell])[static_cast<int>(v)] >> (glyph_width - 1 - column)) & 1;
}

// How much of the mask's pixel the bold letters cover, from 4 x 4 samples; their strokes are a third of a
// unit wider than the glyphs' cells.
std::uint8_t coverage(int x, int y) {
  constexpr int samples = 4;
  // The title's 15 letters span 15 * 6 - 1 = 89 units, the last gap left off, over 252 mask
  // columns: about 0.35 units a column.
  constexpr double units = static_cast<double>(title.size() * cell_width - 1);
  constexpr double across = units / (text_right - text_left + 1);
  constexpr double down = static_cast<double>(glyph_height) / (text_bottom - text_top + 1);
  constexpr double bold = 0.35;
  int hits = 0;
  for (int sy = 0; sy < samples; ++sy) {
    for (int sx = 0; sx < samples; ++sx) {
      const double u = (x - text_left + (sx + 0.5) / samples) * across;
      const double v = (y - text_top + (sy + 0.5) / samples) * down;
      // The second look, 0.35 units to the left, repeats the ink about one mask pixel to the
      // right, which thickens the upright strokes.
      hits += inked_at(u, v) || inked_at(u - bold, v);
    }
  }
  return static_cast<std::uint8_t>(hits * 255 / (samples * samples));
}

TitleMark make_title_mark() {
  constexpr int w = TitleMark::width;
  constexpr int h = TitleMark::height;
  TitleMark mark{};
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const bool inside = x >= text_left && x <= text_right && y >= text_top && y <= text_bottom;
      mark.letters[y * w + x] = inside ? coverage(x, y) : 0;
    }
  }
  // The second pass needs the letters complete, as it reads them on all sides of a pixel. The box
  // is 11 x 13 = 143 pixels, and the divisor stays 143 at the mask's edges, where outside pixels
  // count as zero.
  constexpr int area = (2 * shadow_radius_x + 1) * (2 * shadow_radius_y + 1);
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      int sum = 0;
      for (int dy = -shadow_radius_y; dy <= shadow_radius_y; ++dy) {
        for (int dx = -shadow_radius_x; dx <= shadow_radius_x; ++dx) {
          const int sx = x - shadow_offset + dx;
          const int sy = y - shadow_offset + dy;
          if (sx >= 0 && sx < w && sy >= 0 && sy < h) sum += mark.letters[sy * w + sx];
        }
      }
      // Twice the mean, capped at 255, keeps thin strokes dark enough after the blur. One full
      // letter pixel in the box gives 510 / 143 = 3, plus 1 for having been touched at all.
      mark.shadow[y * w + x] = static_cast<std::uint8_t>(std::min(255, 2 * sum / area + (sum > 0)));
    }
  }
  return mark;
}

}  // namespace

const TitleMark& title_mark() {
  static const TitleMark mark = make_title_mark();
  return mark;
}

void stamp_title(std::span<std::uint8_t> rgba, int width, int height) {
  constexpr float strength = 0.6f;
  const auto& mark = title_mark();
  // A picture 640 wide gets k = 0.5 and a title of 150 x 20; from 1280 upward the title keeps its
  // full 300 x 40.
  const double k = std::clamp(width / 1280.0, 0.45, 1.0);
  const int box_width = std::max(1, static_cast<int>(TitleMark::width * k));
  const int box_height = std::max(1, static_cast<int>(TitleMark::height * k));
  if (box_width >= width || box_height >= height) return;
  const int left = width - box_width - 6;
  const int top = height - box_height - 6;
  for (int y = 0; y < box_height; ++y) {
    const int row = y * TitleMark::height / box_height;
    for (int x = 0; x < box_width; ++x) {
      const int column = x * TitleMark::width / box_width;
      const float t = mark.letters[row * TitleMark::width + column] / 255.0f * strength;
      const float s = mark.shadow[row * TitleMark::width + column] / 255.0f * strength;
      const int px = left + x;
      const int py = top + y;
      // A picture barely larger than the box makes left or top negative, as the margin of 6 no
      // longer fits; those pixels are left out.
      if ((t <= 0 && s <= 0) || px < 0 || py < 0) continue;
      auto* pixel = &rgba[(static_cast<std::size_t>(py) * width + px) * 4];
      for (int c = 0; c < 3; ++c) {
        // The shadow darkens first and the white goes over it: 200 under full shadow and full
        // letter becomes 200 * 0.4 * 0.4 + 153 = 185. Alpha stays as it was.
        const float v = pixel[c] * (1 - s) * (1 - t) + 255 * t;
        pixel[c] = static_cast<std::uint8_t>(std::clamp(std::round(v), 0.0f, 255.0f));
      }
    }
  }
}

}  // namespace zov::player
