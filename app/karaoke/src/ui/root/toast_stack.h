// The toasts, in the bottom right corner.
#pragma once

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// The newest few, and the newest on top. They wait while the overlay is open.
void toast_stack(gui::Context& ctx, const App& app);

}  // namespace zov::player::ui
