// What the stage says of a song besides its lyrics. `size` is the lyrics' text size.
#pragma once

#include <optional>
#include <span>
#include <vector>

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

// What a card keeps to: inside `bounds` (the stage as far as it shows), and clear of what stands on the
// stage (the song's title, show mode's banner, the key and volume box, the chord chart).
struct CardRoom {
  gui::Rect bounds = gui::Rect::everything();
  std::span<const gui::Rect> clear_of;
};

// Title, artist, key and first line, until the singing is near. Each gives where its texts stand.
std::vector<gui::Rect> intro_card(const gui::Painter& painter, gui::Rect box, float size, const App& app,
                                  const LyricPalette& colors, const CardRoom& room = {});
std::vector<gui::Rect> end_card(const gui::Painter& painter, gui::Rect box, float size, const App& app,
                                const LyricPalette& colors, const CardRoom& room = {});

}  // namespace zov::player::ui
