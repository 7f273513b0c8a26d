// What the panels that place themselves have in common.
#pragma once

#include "zov_gui/response.h"

namespace zov::player::ui {

// Adds a drag of the handle to the popup's `kept::popup_offset`. A double click sends it home.
void drag_popup_offset(const gui::Response& handle, gui::Id popup);

// A menu is open or has just closed, so Escape or a click outside is not meant for the panel under it.
bool popup_takes_dismissal(gui::Context& ctx);

}  // namespace zov::player::ui
