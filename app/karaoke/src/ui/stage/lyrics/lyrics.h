// The lines of a song as it is sung.
#pragma once

#include <span>
#include <vector>

#include "ui/stage/chords/song_chords.h"
#include "ui/stage/lyric_palette.h"
#include "ui/stage/lyrics/layouts.h"
#include "zov_gui/context.h"

namespace zov::player::ui {

struct LyricScene {
  Lines lines;
  std::uint64_t song = 0;  // differs from song to song
  double time = 0;         // seconds of the song
  Cue cue;
  config::LyricMode mode = config::LyricMode::wide;
  LyricPalette colors;
  std::optional<SongChords> chords;  // to be written over the lines
  float kick = 0;                    // 0 to 1
};

// The lines fill `room.box`, at `room.size`, clear of `room.keep_clear` (the chord chart) and of what stands
// over the stage's top (`overhead`: the song's title, show mode's banner, the key and volume box), each
// centred where the layout puts it. The two rows of the classic and the wide layout make way together by the
// stage alone; a line of the scroll column that would meet one of them shrinks by itself into the room left
// beside it, below what stands over the top or above the chart.
struct LyricRoom {
  gui::Rect box;
  float size = 0;
  std::optional<gui::Rect> keep_clear;
  std::span<const gui::Rect> overhead;
};

// A line that was drawn, where it stands with the chords over it.
struct ShownLine {
  std::size_t line = 0;
  gui::Rect reach;
};

std::vector<ShownLine> paint_lyrics(gui::Context& ctx, const gui::Painter& painter, const LyricRoom& room,
                                    const LyricScene& scene);

}  // namespace zov::player::ui
