// Auto-tune's key.
#pragma once

namespace zov::player {

class App;

// Once a frame: gives the singing microphone the song's key as it is shifted, unless one was set by hand.
void follow_song_key(App& app);

}  // namespace zov::player
