// What lies over the stage for choosing songs: the search box's panels, and the overlay window.
#pragma once

#include "zov_gui/response.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Hands this frame's keys and typing to the search box. True when it took any.
bool search_keys(App& app, gui::Context& ctx);

// The search box's panel, if it is active. For the stage of the main window.
void quick_overlay(gui::Ui& ui, App& app, gui::Rect stage);

// The overlay window, if it is open; it reads its own keys. The edition brings the About page's content.
void overlay_window(gui::Context& ctx, App& app, gui::Body about_page);

}  // namespace zov::player::ui
