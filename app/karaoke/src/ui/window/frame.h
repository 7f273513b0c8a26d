// The main window's side of start-up and of each frame: the steps that need the GUI.
#pragma once

namespace zov::gui {
class Context;
class Ui;
}  // namespace zov::gui

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Once, after `start_up`.
void prepare_window(App& app, gui::Context& ctx);

void frame_logic(App& app, gui::Context& ctx);
void draw_frame(App& app, gui::Ui& root);

}  // namespace zov::player::ui
