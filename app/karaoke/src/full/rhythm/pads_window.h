// The drum pads: a top view of the kit to click, tiles for the pieces that it does not show, and the letters
// of the keyboard.
#pragma once

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// While the window is open.
void drum_pads_window(gui::Context& ctx, App& app);

// The letters and Shift, once a frame, while the window is open and the pointer is over it, or always when
// the host has chosen so. True when a letter played, so that it types nothing.
bool pad_keys(App& app, gui::Context& ctx);

}  // namespace zov::player::ui
