// The chords for a player on the stage: a box with a fretboard or a keyboard, or a strip that runs by.
#pragma once

#include "config/lyric_style.h"
#include "ui/stage/chords/song_chords.h"
#include "zov_gui/painter.h"

namespace zov::player::ui {

struct ChordChart {
  SongChords chords;
  double time = 0;  // seconds of the song
  config::ChordStyle style = config::ChordStyle::guitar;
  float width_percent = 0;  // of the stage
};

// At the foot of the stage, unless that is too small for it.
void paint_chord_chart(const gui::Painter& painter, gui::Rect stage, const ChordChart& chart);
// Where that stands, for the lyrics to keep clear of; none when nothing is drawn.
std::optional<gui::Rect> chord_chart_rect(gui::Rect stage, const ChordChart& chart);

}  // namespace zov::player::ui
