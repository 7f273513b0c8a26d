// The seven DJ pads: a click fires the pad's sound over the music, a second click while it sounds stops it,
// and a right click puts the user's own sound on the pad or takes it off again.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace zov::gui {
class Ui;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// One pad, for one frame.
void dj_pad(gui::Ui& ui, App& app, std::size_t slot);
// The seven in one row, the first on the left.
void dj_pad_row(gui::Ui& ui, App& app);
// The seven from the right edge of a right-to-left row, so that they read in order.
void dj_pads_from_right(gui::Ui& ui, App& app);

// A file name of more than seven characters keeps its first seven and an ellipsis.
std::string dj_pad_caption(std::string_view file_name);

}  // namespace zov::player::ui
