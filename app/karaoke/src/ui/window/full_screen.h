// Full screen, for either of the player's windows.
#pragma once

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Of the window being drawn. The second one goes to the monitor chosen for it.
void toggle_full_screen(App& app, gui::Context& ctx);
// Once a frame: passes on what `set_full_screen` asked of the main window.
void serve_full_screen_request(App& app, gui::Context& ctx);

}  // namespace zov::player::ui
