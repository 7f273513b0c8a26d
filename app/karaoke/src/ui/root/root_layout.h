// The steps round a frame's layout, which both editions take.
#pragma once

namespace zov::gui {
class Context;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Before anything is drawn: installs the fonts and the colours if their settings have changed.
void follow_appearance(App& app, gui::Context& ctx);

// Before and after the edition's own layout.
void begin_layout(App& app);
void end_layout(gui::Context& ctx);

}  // namespace zov::player::ui
