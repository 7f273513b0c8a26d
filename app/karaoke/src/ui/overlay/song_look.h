// How a song is shown in the panels and in the overlay's rows.
#pragma once

#include <string>

#include "zov_gui/painter.h"
#include "zov_songdb/song.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

struct SongBadge {
  std::string text;
  gui::Color color;
};

SongBadge song_type_badge(const songdb::Song& song);
// A song with recorded stems stands out.
gui::Color title_color(const songdb::Song& song);
bool is_current_song(const App& app, const songdb::Song& song);

// One line from the left of `room`, ending in "…" where it would pass its right.
void paint_line(const gui::Painter& painter, gui::Rect room, std::string_view text, gui::Font font,
                gui::Color color);
// The song's title over a dim second line, each ending in "…" where it would pass the room.
void popup_box(const gui::Painter& painter, gui::Rect room, const songdb::Song& song,
               std::string_view subtitle);

// What both the panel and the overlay say of a search.
std::string not_found_text(std::string_view query);
std::string_view lyric_switch_text(bool in_lyrics);

}  // namespace zov::player::ui
