// The notes view: while a song plays, the notes of one of its instruments on a neck, drum lanes or piano
// keys, and the same notes on a staff below, for practising a part.
#pragma once

namespace zov::gui {
class Context;
class Ui;
}  // namespace zov::gui

namespace zov::player {
class App;
}

namespace zov::player::ui {

// While it is open.
void notes_window(gui::Context& ctx, App& app);
// The view inside it.
void notes_view(gui::Ui& ui, App& app);

}  // namespace zov::player::ui
