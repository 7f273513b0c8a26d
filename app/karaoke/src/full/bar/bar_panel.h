// The strip along the bottom of the main window: the bar, or the tab that brings it back.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

inline constexpr float bar_height = 74;

// Cuts its room off the bottom of `root`, and opens the floating windows above it, so that no window at its
// first place lies over Play and Stop.
void bar_panel(gui::Ui& root, App& app);
// The bottom of that room: a window that would reach past it scrolls its middle instead.
float window_room_bottom(const gui::Context& ctx, const App& app);

}  // namespace zov::player::ui
