// The toasts, in the bottom right corner.
#pragma once

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// The newest few, and the newest on top, `right_margin` points from the window's right edge and below
// `top_clear`, down to which the window's top holds what stays in sight. They wait while the overlay is open,
// and keep clear of the offer to put back the last show.
void toast_stack(gui::Context& ctx, const App& app, float right_margin = 16, float top_clear = 0);

}  // namespace zov::player::ui
