// The steps of a frame's layout that both editions take. Each edition puts them in its own order.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// First: auto-tune and the score follow the song; the language and the colours follow the settings.
void begin_layout(App& app, gui::Context& ctx);
// The newest few, unless the overlay is open.
void toast_stack(App& app, gui::Context& ctx);
// Last.
void end_layout(gui::Context& ctx);

}  // namespace zov::player::ui
