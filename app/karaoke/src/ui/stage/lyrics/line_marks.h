// What is drawn round a lyric line: its chords, the arrow under the wipe, and the countdown.
#pragma once

#include "ui/stage/chords/song_chords.h"
#include "ui/stage/lyrics/lyric_text.h"
#include "zov_song/timeline.h"

namespace zov::player::ui {

// Each over the start of the word in which it sets in. One that would touch the one before it is left out.
void paint_line_chords(const gui::Painter& painter, const song::StageLine& line, const LyricText& text,
                       std::span<const float> stops, const SongChords& chords, float emphasis);
// Points up at `tip`, and throbs with the kick drum, 0 to 1.
void paint_wipe_marker(const gui::Painter& painter, gui::Vec2 tip, float text_size, gui::Color color,
                       float kick);
// Before the letters, or above their start when the stage has no room there.
void paint_countdown(const gui::Painter& painter, gui::Rect letters, float text_size, double beats_left,
                     const LyricPalette& colors);

}  // namespace zov::player::ui
