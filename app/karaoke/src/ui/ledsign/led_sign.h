// The LED sign: a line of text to the audience in a strip across the stage, scrolling, standing or blinking
// under the fine grid of an LED panel. Both editions show it, on the main window and the second screen.
#pragma once

#include <array>
#include <optional>
#include <string_view>

#include "config/displays.h"
#include "zov_gui/color.h"
#include "zov_gui/geometry.h"

namespace zov::gui {
class Context;
class Painter;
}  // namespace zov::gui

namespace zov::player::ui::ledsign {

struct LedColour {
  std::string_view name;  // Thai
  gui::Color colour;
};

inline constexpr std::array<LedColour, 5> led_colours = {{
    {"เหลืองอำพัน", gui::Color::rgb(255, 176, 0)},
    {"เขียว", gui::Color::rgb(60, 235, 100)},
    {"แดง", gui::Color::rgb(255, 70, 55)},
    {"ขาว", gui::Color::rgb(245, 245, 245)},
    {"ฟ้า", gui::Color::rgb(70, 205, 255)},
}};

// Any other index is amber.
gui::Color text_colour(std::size_t index);

// Points: the strip's height for a stage of this height.
float strip_height(const config::LedConfig& led, float stage_height);
// Points per second at this speed step.
float scroll_speed(float speed);
// Where the text's left edge stands at `time` seconds in a strip of this width.
float text_left(const config::LedConfig& led, gui::Rect strip, float text_width, double time);

// `screen` 0 is the main window, 1 the second screen. Where the strip stands on that screen's stage; nothing
// unless the sign is on for that screen and has a text.
std::optional<gui::Rect> strip_on(const config::LedConfig& led, gui::Rect stage, int screen);
// Paints nothing where there is no strip.
void draw(const config::LedConfig& led, gui::Context& ctx, const gui::Painter& painter, gui::Rect stage,
          int screen);

}  // namespace zov::player::ui::ledsign
