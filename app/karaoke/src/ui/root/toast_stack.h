// The toasts, in the bottom right corner.
#pragma once

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Where the toasts may stand: `right_margin` points from the window's right edge and below `top_clear`, down
// to which the window's top holds what stays in sight.
struct ToastRoom {
  float right_margin = 16;
  float top_clear = 0;
};

// The newest few, and the newest on top. They wait while the overlay is open, and keep clear of an open menu,
// the offer to put back the last show, the key and volume box and the mixer's header.
void toast_stack(gui::Context& ctx, const App& app, const ToastRoom& room = {});

}  // namespace zov::player::ui
