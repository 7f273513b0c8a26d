// The five silent games of the games' window: the running note, and the snake, 2048, the colour memory and
// the bricks on the rules of game_logic.h. Each area is drawn and played in the window's column; keys count
// only while the pointer is over it, and those that a game reads are taken from the frame.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "full/games/game_logic.h"
#include "zov_gui/geometry.h"

namespace zov::gui {
class Painter;
class Ui;
}  // namespace zov::gui

namespace zov::player::games {

enum class Game : std::uint8_t { snake, g2048, memory, bricks };

// The four games' states and their best scores since the player started.
struct MiniGames {
  ColorMemory memory;
  std::optional<Snake> snake;
  BrickBreaker bricks;
  std::optional<gui::Vec2> drag_start;  // where a press on the 2048 board began
  std::optional<Game2048> game2048;
  std::array<std::uint32_t, 4> best{};  // by `Game`

  MiniGames() { bricks.reset(); }
};

// One frame of a game's area, 440 by 240.
void show(gui::Ui& ui, MiniGames& games, Game game);
// A dark box with the text, in the middle of the area.
void overlay_message(const gui::Painter& painter, gui::Rect area, std::string_view text);

struct Obstacle {
  float x = 0;  // its left, from the area's left
  float width = 0;
  float height = 0;
};

// A note that runs along the ground and jumps over what comes from the right.
struct NoteRunner {
  enum class State : std::uint8_t { idle, running, crashed };

  std::vector<Obstacle> obstacles;
  double crash_time = 0;  // UI seconds
  float height = 0;       // of the note above the ground
  float vertical_speed = 0;
  float distance = 0;
  std::uint32_t best = 0;
  float countdown = 300;  // to the next obstacle
  std::uint32_t generator = 0;
  State state = State::idle;

  void restart(std::uint32_t seed);
  std::uint32_t score() const;
  // Speeds and times in pixels and seconds; `jump` is a press or Space over the area in this frame.
  void advance(double now, float dt, bool jump);
};

// One frame of the running note's area, 440 by 170.
void note_runner(gui::Ui& ui, NoteRunner& runner);

}  // namespace zov::player::games
