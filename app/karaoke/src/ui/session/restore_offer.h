// The window that offers the last show again, after a run that did not end cleanly.
#pragma once

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Draws nothing unless an offer waits.
void offer_session_restore(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
