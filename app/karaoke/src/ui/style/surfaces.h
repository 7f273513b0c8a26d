// The painted surfaces that windows, panels and the bar lie on, in the look in force.
#pragma once

#include "zov_gui/style.h"

namespace zov::player::ui {

// Floating glass, with its shadow outside the rectangle.
void paint_panel(const gui::Painter& painter, gui::Rect rect, float radius);
// Plain black on a neutral dark palette, and a panel on any other.
void paint_card(const gui::Painter& painter, gui::Rect rect, float radius);
void paint_bar_bg(const gui::Painter& painter, gui::Rect rect);
// The green halo round a control that is on.
void paint_glow(const gui::Painter& painter, gui::Rect rect, float radius);

// For a window or an area that lies on `paint_panel`.
gui::Frame panel_frame(gui::Margin padding = 14, float radius = 14);
// For a detail window; it has no padding.
gui::Frame window_frame();

}  // namespace zov::player::ui
