// The one palette and style of the three tools, whose windows are always dark.
#pragma once

#include "zov_gui/style.h"

namespace zov::toolshell {

namespace color {
// These colours are plain constants, so a widget that paints for itself names them directly, while
// ordinary controls get them through tool_style.
inline constexpr auto text = gui::Color::rgb(236, 238, 241);
inline constexpr auto muted = gui::Color::rgb(168, 172, 179);
// Near black, because it lies on bright fills: the logo's icon and the run button's caption are
// drawn with it.
inline constexpr auto on_accent = gui::Color::rgb(30, 31, 34);
inline constexpr auto page = gui::Color::rgb(21, 22, 25);
inline constexpr auto card = gui::Color::rgb(34, 35, 39);
// Darker than both page and card, which makes a box filled with it look sunken.
inline constexpr auto well = gui::Color::rgb(18, 19, 21);
inline constexpr auto outline = gui::Color::rgb(61, 63, 69);
inline constexpr auto control = gui::Color::rgb(58, 60, 65);
inline constexpr auto orange = gui::Color::rgb(255, 176, 59);
inline constexpr auto light_orange = gui::Color::rgb(255, 196, 102);
inline constexpr auto green = gui::Color::rgb(53, 208, 127);
inline constexpr auto red = gui::Color::rgb(255, 93, 115);
inline constexpr auto blue = gui::Color::rgb(61, 149, 255);
}  // namespace color

inline constexpr gui::Stroke thin_outline{1, color::outline};
// The report's rows are set in this size too.
inline constexpr gui::Font hint_font = 12.5f;

gui::Style tool_style();

}  // namespace zov::toolshell
