// The body of a small show window that paints its own glass: the live stems, the set list and the medley.
// Give the window a frame of nothing (`gui::Frame{}`) and let this draw the rest.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player::ui::stemwin {

// The panel over the whole body, never past the screen, then `contents` 14 points inside each edge.
void body_frame(gui::Ui& ui, gui::Body contents);

}  // namespace zov::player::ui::stemwin
