// What lies over the stage for choosing songs: the search box's panels, and the overlay window.
#pragma once

#include <cstdint>

#include "zov_gui/response.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Hands this frame's keys and typing to the search box. True when it took any.
bool search_keys(App& app, gui::Context& ctx);

// The search box's panel, if it is active. For the stage of the main window.
void quick_overlay(gui::Ui& ui, App& app, gui::Rect stage);

// What the edition brings to the overlay window: the About page's content, and the settings page, which
// shows a section and may turn it to another, within a height.
struct OverlayPages {
  gui::Body about;
  FunctionRef<void(gui::Ui&, std::uint8_t& section, float height)> settings;
};

// The overlay window, if it is open; it reads its own keys.
void overlay_window(gui::Context& ctx, App& app, const OverlayPages& pages);

}  // namespace zov::player::ui
