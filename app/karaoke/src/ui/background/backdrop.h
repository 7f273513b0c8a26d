// The player's background behind the stage, in the main window and on the second screen.
#pragma once

#include "zov_gui/painter.h"

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Once a frame, before anything is drawn; a failure becomes an error toast.
void update_backdrop(gui::Context& ctx, App& app);
void paint_backdrop(gui::Context& ctx, const gui::Painter& painter, gui::Rect rect, const App& app);

}  // namespace zov::player::ui
