// What the full player's notes view and games keep while it runs, for as long as it runs: nothing of it is
// saved.
#pragma once

#include "full/games/mini_games.h"
#include "full/notes/fret_map.h"

namespace zov::player {

class App;

struct PracticeBoards {
  FretMap notes;
  games::MiniGames games;
  games::NoteRunner runner;
};

// Made at the first call.
PracticeBoards& practice_boards(App& app);

}  // namespace zov::player
