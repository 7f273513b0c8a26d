// The microphone window: the capture device, the inputs' levels, the latency, and the two live strips.
#pragma once

#include "zov_gui/context.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Each frame; nothing while it is closed.
void mic_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
