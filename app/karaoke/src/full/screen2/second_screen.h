// The lyrics alone, in a window of their own for a TV or a projector.
#pragma once

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Every frame. The window exists while the setting says so, and the setting follows its place and size.
void second_screen(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
