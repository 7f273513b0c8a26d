// What the singers see over the life of a song: its card, then its lines, then what comes next.
#pragma once

#include "ui/stage/lyric_palette.h"
#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Needs a current song.
// `drop` moves the cards and lyrics down, below a floating mixer; the title stays.
void song_stage(gui::Ui& ui, gui::Rect stage, App& app, const LyricPalette& colors, float drop = 0);

}  // namespace zov::player::ui
