// Opens a catalogue song of any kind as a song document. Only reads files; safe on any thread.
#pragma once

#include "zov_song/song_doc.h"
#include "zov_songdb/error.h"
#include "zov_songdb/song.h"

namespace zov::songdb {

// A failure names the song by its code.
DbResult<song::SongDoc> load(const Song& song);

// A song file of any of our own kinds: all of it, or its details alone.
Result<song::SongDoc> read_song_doc(std::string_view path);
Result<song::Meta> read_song_details(std::string_view path);

// The whole lyrics in lower case and without white space; empty when the song cannot be read.
std::string lyrics_text(const Song& song);

}  // namespace zov::songdb
