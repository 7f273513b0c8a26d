// Where every road to singing ends: one catalogue row becomes the song in the engine and on the stage.
#pragma once

#include "zov_songdb/song.h"

namespace zov::player {

class App;

// False when the song cannot be opened. The user has then been told why, and the song before goes on.
bool start_song(App& app, songdb::Song song);

}  // namespace zov::player
