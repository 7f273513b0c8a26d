// What the singers see over the life of a song: its card, then its lines, then what comes next.
#pragma once

#include <optional>
#include <vector>

#include "ui/stage/lyric_palette.h"
#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

struct StageRoom {
  float drop = 0;  // moves the cards and lyrics down, below a floating mixer; the title stays
  std::optional<gui::Rect> keep_clear;  // of the lyric lines: the chord chart
  // what stands over the stage's top, which the title ends short of and the cards and lines keep clear of
  std::optional<gui::Rect> over_title;
  std::optional<gui::Rect> live_box;  // the key and volume box, which the lyric lines keep clear of
};

// Needs a current song. Gives where its texts stand.
std::vector<gui::Rect> song_stage(gui::Ui& ui, gui::Rect stage, App& app, const LyricPalette& colors,
                                  const StageRoom& room = {});

}  // namespace zov::player::ui
