// The sound window: which sound file of the rack plays each channel, each General MIDI instrument and each
// drum piece, and the rack itself. Every change goes to the engine at once.
#pragma once

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Each frame; it draws nothing while the window is closed.
void sound_window(gui::Context& ctx, App& app);

// The size of the panel on a screen of this size, and no higher than leaves it in the room for windows, the
// screen above the bar.
gui::Vec2 sound_panel_size(gui::Vec2 screen, gui::Vec2 room);

}  // namespace zov::player::ui
