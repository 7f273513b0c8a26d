// The drum machine's window: styles, tempo, volume, the metronome, the percussion and where the click is
// heard.
#pragma once

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// While the window is open.
void rhythm_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
