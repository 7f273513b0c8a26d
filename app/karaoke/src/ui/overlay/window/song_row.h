// What the rows of catalogue songs and of queue entries have in common.
#pragma once

#include "zov_gui/painter.h"
#include "zov_songdb/song.h"

namespace zov::player::ui {

inline constexpr float song_row_height = 54;
inline constexpr int song_page_step = 6;

// The middle of the room at a row's left, for its key or its number.
gui::Vec2 row_marker(gui::Rect room);
// What Enter and Shift+Enter do, in Thai, at the right. Gives the room that is left.
gui::Rect paint_pick_hints(const gui::Painter& painter, gui::Rect room, std::string_view plain,
                           std::string_view shifted);
// Title, subtitle and type badge, right of the marker.
void paint_song(const gui::Painter& painter, gui::Rect room, const songdb::Song& song,
                std::string_view subtitle);

}  // namespace zov::player::ui
