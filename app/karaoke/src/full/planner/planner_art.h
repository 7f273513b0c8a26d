// What the planner's pages are drawn with: the weather icons, the tab button, the credit line, and the
// colours of a chosen day.
#pragma once

#include <string_view>

#include "planner/forecast.h"
#include "ui/kit.h"

namespace zov::player::ui::planner {

using zov::planner::Sky;

// The fill, border and text of what is chosen: a day, a tab.
inline constexpr gui::Color chosen_fill = gui::Color::premultiplied(17, 77, 41, 92);
inline constexpr gui::Color chosen_border = gui::Color::rgb(46, 213, 115);
gui::Color chosen_text();

// `background` is the colour behind the icon, which cuts the crescent of the moon.
void paint_weather_icon(const gui::Painter& painter, gui::Vec2 center, float size, Sky sky, bool night,
                        gui::Color background);
void paint_sun_moon(const gui::Painter& painter, gui::Vec2 center, float size, bool night,
                    gui::Color background);

// Both texts come translated. True when clicked.
bool tab_button(gui::Ui& ui, std::string_view text, bool selected, std::string_view tooltip);
// Whose forecast and maps these are.
void attribution(gui::Ui& ui);

}  // namespace zov::player::ui::planner
