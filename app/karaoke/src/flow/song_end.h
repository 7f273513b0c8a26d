// What follows a song: the score, the pause, and the next song of the queue.
#pragma once

namespace zov::player {

class App;

void on_song_end(App& app);

// Once a frame: ends the song when the engine has played it out, or when its cut is reached.
void poll_song_end(App& app);
// Once a frame: ends the pause between two songs, and the score banner, when their time is up.
void poll_gap(App& app);

}  // namespace zov::player
