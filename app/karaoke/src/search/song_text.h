// How the search box and the overlay put a song into words.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "zov_songdb/song.h"

namespace zov::player {

class App;

struct SongInfoRow {
  std::string_view label;  // translated where it is painted
  std::string value;
};

// Code, artist and key; the key also as it sounds after a shift.
std::vector<SongInfoRow> song_info_rows(const songdb::Song& song, int shift = 0);
// The same with the tempo and the length. Empty without a current song.
std::vector<SongInfoRow> current_song_rows(const App& app);

// "Title  (Cm)  ->  Artist". A key that is really a remark is left out.
std::string song_line(const songdb::Song& song);
// "NCN .MID", "ZOV .ZOVS".
std::string song_type_text(const songdb::Song& song);
// "Title  ·  Artist"; either alone when the other is empty.
std::string dotted(std::string_view first, std::string_view second);

// Rounded to a whole number.
int speed_percent(double speed);

}  // namespace zov::player
