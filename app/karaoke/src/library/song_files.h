// Songs as files: one that is in no catalogue, and what a file's kind adds to its title.
#pragma once

#include "zov_base/result.h"
#include "zov_songdb/song.h"

namespace zov::player {

// A row for a song file that is played directly.
Result<songdb::Song> open_cli_song_file(const std::string& path);

// As lists show it: a song with stems says so.
std::string song_display_title(const songdb::Song& song);

}  // namespace zov::player
