// Twenty animated backdrops, each drawn afresh from the time, a hue, a speed and the drum kick: the same
// inputs always give the same picture.
#pragma once

#include <cstdint>
#include <string_view>

#include "zov_gui/painter.h"

namespace zov::player::ui::background {

inline constexpr int theme_count = 20;

struct ThemeFrame {
  std::uint8_t number = 0;  // 15 and every number past the last draw the snow
  float hue = 0;            // taken modulo 1
  float speed = 1;          // held to 0.1 .. 4
  double time = 0;          // seconds of the GUI clock
  float kick = 0;           // the drum kick's pulse, 0 to 1
};

void paint_theme(const gui::Painter& painter, gui::Rect rect, const ThemeFrame& frame);
// Thai, to be passed through `tr`.
std::string_view theme_name(int number);

// Hue, saturation, value and alpha, each 0 to 1; the hue wraps.
gui::Color hsv_to_rgb(float hue, float saturation, float value, float alpha = 1);
// A dot that fades out towards its rim.
void soft_dot(const gui::Painter& painter, gui::Vec2 center, float radius, gui::Color color);
void gradient_rect(const gui::Painter& painter, gui::Rect rect, gui::Color top, gui::Color bottom);

}  // namespace zov::player::ui::background
