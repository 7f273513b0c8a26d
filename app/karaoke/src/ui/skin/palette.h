// The colours that every painter of the player draws with, and how a skin or a user's theme gives them.
#pragma once

#include "config/theme.h"
#include "zov_gui/color.h"

namespace zov::player::ui {

// The defaults are the classic skin's.
struct Palette {
  gui::Color ink = gui::Color::hex(0x030409);     // the deepest background
  gui::Color panel = gui::Color::hex(0x0A0C16);   // panels
  gui::Color raised = gui::Color::hex(0x161B33);  // windows and idle buttons
  gui::Color line = gui::Color::hex(0x2F45A8);    // borders
  gui::Color text = gui::Color::hex(0xECEEF1);
  gui::Color dim = gui::Color::hex(0xA4B0DC);    // secondary text
  gui::Color sung = gui::Color::hex(0xFFB03B);   // the warm highlight
  gui::Color pulse = gui::Color::hex(0xFF6A3D);  // the hot one, of the beat
  gui::Color text2 = gui::Color::hex(0xF4F4F4);  // strong text
  gui::Color accent = gui::Color::hex(0x4A74FF);
  gui::Color danger = gui::Color::hex(0xFF5D73);
  gui::Color glass = gui::Color::hex(0x0D1122);  // floating frames
  bool light = false;                            // dark text on light surfaces

  bool operator==(const Palette&) const = default;
};

constexpr gui::Color to_color(config::Rgb rgb) {
  return gui::Color::rgb(rgb[0], rgb[1], rgb[2]);
}

// Whether dark text reads better on it than light.
bool is_light(gui::Color color);

// `custom` counts for the custom skin alone.
Palette skin_palette(config::Skin skin, const config::CustomTheme& custom = {});
// Any three colours give a readable set.
Palette palette_from_custom(const config::CustomTheme& theme);

}  // namespace zov::player::ui
