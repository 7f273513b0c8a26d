// What the stage says of a song besides its lyrics. `size` is the lyrics' text size.
#pragma once

#include <optional>

#include "ui/stage/lyric_palette.h"
#include "zov_gui/painter.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// Each needs a current song. A title that would run under `cover` ends in "…" short of it. Gives where its
// letters stand.
gui::Rect title_line(const gui::Painter& painter, gui::Rect stage, const App& app,
                     std::optional<gui::Rect> cover = std::nullopt);
// Title, artist, key and first line, until the singing is near.
void intro_card(const gui::Painter& painter, gui::Rect box, float size, const App& app,
                const LyricPalette& colors);
void end_card(const gui::Painter& painter, gui::Rect box, float size, const App& app,
              const LyricPalette& colors);

}  // namespace zov::player::ui
