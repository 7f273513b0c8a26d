// The three lyric layouts: which lines show, where, how large and how bright.
#pragma once

#include <optional>
#include <vector>

#include "ui/stage/lyrics/cue.h"
#include "zov_gui/fonts.h"

namespace zov::player::ui {

struct LyricArea {
  gui::Rect box;
  float size = 0;       // of the text, before a layout scales it
  float chord_row = 0;  // the extra height of each line while chords stand over it
  std::optional<gui::Rect> keep_clear;
  float narrowed = 1;  // of the width that a line may take, where the rows have shrunk to make way

  float max_width() const { return (box.width() - 64) * narrowed; }
};

struct LinePlace {
  std::size_t line = 0;
  gui::Vec2 center;
  float size = 0;
  float emphasis = 1;  // 0 to 1
};

// A column that glides up. `position` is the index of the line in the middle, with a fraction in between.
std::vector<LinePlace> layout_scroll(Lines lines, const LyricArea& area, float position);
// Where the column's middle line stands, whichever line stands there, and its size.
LinePlace column_middle(const LyricArea& area);
// Two rows, which the lines take in turn.
std::vector<LinePlace> layout_classic(Lines lines, const LyricArea& area, std::size_t current);
// Likewise, with two lines side by side in each row.
std::vector<LinePlace> layout_wide(Lines lines, const LyricArea& area, std::size_t current,
                                   gui::Fonts& fonts);
// The middles of the two rows of those layouts, whatever lines stand in them, and the size of their letters.
struct TwoRowPlaces {
  gui::Vec2 upper;
  gui::Vec2 lower;
  float size = 0;
};
TwoRowPlaces two_rows(const LyricArea& area, bool wide);

}  // namespace zov::player::ui
