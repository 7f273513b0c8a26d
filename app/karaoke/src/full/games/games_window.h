// The games' window: five silent games for the host to fill a wait, chosen from a row of buttons.
#pragma once

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// While it is open.
void games_window(gui::Context& ctx, App& app);

}  // namespace zov::player::ui
