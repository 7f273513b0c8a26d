// Gives each instrument of the song that plays the EQ of its family, on channels whose own EQ is off.
#pragma once

namespace zov::player {

class App;

// Once a frame. The next song's start takes the EQ back.
void follow_song_with_eq(App& app);

}  // namespace zov::player
