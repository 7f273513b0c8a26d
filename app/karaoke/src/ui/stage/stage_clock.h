// The time of day, on a panel with a ring for the seconds.
#pragma once

#include <optional>

#include "config/theme.h"
#include "zov_gui/ui.h"

namespace zov::player::ui {

// Gives the rectangle that it takes. A decorated skin's emblem stands in the ring instead of the seconds.
gui::Rect stage_clock(gui::Ui& ui, gui::Vec2 right_top, std::int64_t unix_time,
                      std::optional<config::Skin> emblem = std::nullopt);

}  // namespace zov::player::ui
