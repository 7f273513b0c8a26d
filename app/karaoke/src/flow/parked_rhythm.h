// A studio stem song keeps its own time, so the drum clocks and the medley rest while it plays.
#pragma once

namespace zov::player {

class App;

void park_rhythm(App& app);
// Does nothing when nothing is parked.
void restore_parked_rhythm(App& app);
// Once a frame: restores when the stem song is over.
void poll_parked_rhythm(App& app);

}  // namespace zov::player
