// The crowd's answer to a song, through the engine's one-shot clips.
#pragma once

namespace zov::player {

class App;

// The sound id of a cheer: a new one cuts off the last.
inline constexpr int cheer_sound = 700;

// Applause for `stars` at the crowd level. A clip not made yet is made on a worker, which plays it.
void crowd_cheer(App& app, int stars);
// At start-up, with the crowd on: makes the clips ahead at the rate asked for.
void warm_up_crowd(App& app);

}  // namespace zov::player
