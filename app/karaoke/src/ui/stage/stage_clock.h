// The time of day, on a panel with a ring for the seconds.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player::ui {

// Gives the rectangle that it takes.
gui::Rect stage_clock(gui::Ui& ui, gui::Vec2 right_top, std::int64_t unix_time);

}  // namespace zov::player::ui
