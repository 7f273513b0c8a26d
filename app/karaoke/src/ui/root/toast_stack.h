// The toasts, in the bottom right corner.
#pragma once

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// The newest few, and the newest on top, `right_margin` points from the window's right edge. They wait while
// the overlay is open.
void toast_stack(gui::Context& ctx, const App& app, float right_margin = 16);

}  // namespace zov::player::ui
