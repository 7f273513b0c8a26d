// Which of the practice windows are open. The keys and the menus flip these; the full player draws the
// windows, and the lite player has none.
#pragma once

#include <cstdint>
#include <memory>

namespace zov::player {

// What the full player's notes view and games keep while it runs: made when first drawn.
struct PracticeBoards;

struct PracticeWindows {
  bool rhythm = false;
  bool pads = false;
  bool pads_keys_always = false;  // the letters play the pads wherever the pointer is
  bool notes = false;             // the instruments' notes
  bool games = false;
  std::uint8_t game_choice = 0;  // the running note, the snake, 2048, the colours, the bricks
  std::shared_ptr<PracticeBoards> boards;
};

}  // namespace zov::player
