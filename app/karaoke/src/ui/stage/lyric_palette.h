// The colours and outlines of the lyrics.
#pragma once

#include <optional>

#include "config/lyric_style.h"
#include "zov_gui/color.h"

namespace zov::config {
struct Settings;
}

namespace zov::song {
enum class SingerPart : std::uint8_t;
}

namespace zov::player::ui {

struct LyricPalette {
  std::optional<config::LyricBorders> borders;  // they replace the soft outline
  gui::Color unsung = gui::Color::gray(244);
  gui::Color sung = gui::Color::rgb(255, 176, 59);
  gui::Color wipe = gui::Color::rgb(255, 106, 61);
  gui::Color outline = gui::Color::rgb(30, 31, 34);
  float outline_width = 1;
  gui::Color singer2 = gui::Color::rgb(79, 195, 247);
  gui::Color singer3 = gui::Color::rgb(105, 240, 174);
  gui::Color harmony = gui::Color::rgb(255, 126, 182);

  static LyricPalette from(const config::Settings& settings);
  // With `unsung`, `sung` and `wipe` in that singer's colour.
  LyricPalette for_part(song::SingerPart part) const;
};

// The stage lies on the host's background, so these are the same in every skin.
namespace stage_color {
inline constexpr gui::Color shade = gui::Color::rgb(30, 31, 34);
inline constexpr gui::Color light = gui::Color::rgb(236, 238, 241);
inline constexpr gui::Color grey = gui::Color::rgb(168, 172, 179);
inline constexpr gui::Color blue = gui::Color::rgb(61, 149, 255);
inline constexpr gui::Color orange = gui::Color::rgb(255, 176, 59);
inline constexpr gui::Color gold = gui::Color::rgb(255, 200, 50);
}  // namespace stage_color

// A line that recedes sinks into the shade, and stays opaque over its own outline. Emphasis is 0 to 1.
gui::Color emphasised(gui::Color color, float emphasis);

}  // namespace zov::player::ui
