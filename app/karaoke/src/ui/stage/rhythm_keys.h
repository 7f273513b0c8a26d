// The drum machine's shortcuts, which act in advanced mode before the search box sees the keys.
#pragma once

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// F12 with a digit picks a style, F12 0 stops the drums and the metronome. True while F12 is held, so that
// no later shortcut acts meanwhile.
bool handle_f12(App& app, gui::Context& ctx);
// Ctrl, Ctrl Shift or Alt Shift with a digit picks a style; true when one was taken.
bool style_from_keys(App& app, gui::Context& ctx);
// Both, then Alt M for the metronome. True when the keys of this frame go no further.
bool rhythm_keys(App& app, gui::Context& ctx);

}  // namespace zov::player::ui
