// Measures how near the singer's pitch is to the melody.
#pragma once

namespace zov::player {

class App;

// Once a frame: counts the time played since the last one, if the melody has a note and a pitch is heard.
void score_tracker_step(App& app);

}  // namespace zov::player
