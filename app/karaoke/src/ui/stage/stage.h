// The karaoke screen, its key and volume box, and its keys.
#pragma once

#include <optional>

#include "zov_gui/geometry.h"

namespace zov::gui {
class Context;
class Ui;
}  // namespace zov::gui

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Fills the room that is left, over a background that the caller has painted: the main window's stage, or the
// second screen's, which paints its own background, in its own window or inside the main one.
void karaoke_screen(gui::Ui& ui, App& app, bool second_screen = false);
// The stage's top-left corner that the song's title line may fill while a song is current.
gui::Rect title_line_room(gui::Rect stage);
// Floats at the main window's right top while a song is current and no panel needs the room.
void live_box(gui::Context& ctx, App& app);
// Where that box stands in this frame, for what is drawn before it: once it has shown, the stage makes way
// for it from the frame in which it comes back.
std::optional<gui::Rect> live_box_place(const gui::Context& ctx, const App& app);
// How far below the window's top that box reaches with all its rows, for windows that open beside it.
float live_box_bottom();
// Once a frame, before anything is drawn. It leaves the keys to an open overlay or a text field.
void handle_keys(App& app, gui::Context& ctx);

}  // namespace zov::player::ui
