// Mini mode: the window shrinks to one button that stays on top, and comes back as it was. The song plays on.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

void toggle_mini_mode(App& app, gui::Context& ctx);
// All that is drawn while it is on.
void mini_bar(App& app, gui::Ui& root);

}  // namespace zov::player::ui
