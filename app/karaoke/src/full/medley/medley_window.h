// The medley's settings: the switches, the style, the locks of tempo, key and fill, and each fill heard on
// its own.
#pragma once

#include "zov_gui/context.h"
#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Draws while the medley window is open.
void medley_window(gui::Context& ctx, App& app);
// The window's content, 530 points wide.
void medley_content(gui::Ui& ui, App& app);

}  // namespace zov::player::ui
