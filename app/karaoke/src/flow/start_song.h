// Where every road to singing ends: one catalogue row becomes the song in the engine and on the stage.
#pragma once

#include <string>

#include "zov_songdb/song.h"

namespace zov::player {

class App;

// False when the song cannot be opened. The user has then been told why, and the song before goes on.
bool start_song(App& app, songdb::Song song);

// A song file starts now, and a catalogue code as soon as no scan runs.
void start_requested_song(App& app, const std::string& code_or_file);
// Once a frame, after the library's step: starts the song that a code asked for, once it is found.
void start_found_song(App& app);

}  // namespace zov::player
