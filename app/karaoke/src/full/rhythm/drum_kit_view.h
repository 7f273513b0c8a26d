// The kit's top view in a drum piece's strip window: each piece lights with the level of its own strip, and a
// click strikes a piece and chooses it.
#pragma once

#include <optional>

namespace zov::gui {
class Ui;
}

namespace zov::player {
class App;
}

namespace zov::player::ui {

// How bright a piece is drawn for its strip's peak: dark at -48 dB and below, full at +6 dB.
float piece_level(float peak);

// `width` points wide; `selected` is the piece that the window shows, marked when `mark` is set. Gives the
// piece that was clicked this frame, which the window then shows.
std::optional<std::size_t> drum_kit_view(gui::Ui& ui, App& app, float width, bool mark, std::size_t selected);

}  // namespace zov::player::ui
