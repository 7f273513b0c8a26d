// The rules of four of the silent games: 2048, the snake, the colour memory and the bricks. They know nothing
// of drawing or input; the games' window feeds them time, directions, pads and the paddle.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace zov::player::games {

enum class Direction : std::uint8_t { up, down, left, right };

Direction opposite(Direction direction);

// One step of the games' generator. The lowest bit is set first, so the state never sticks at zero.
std::uint32_t xorshift32(std::uint32_t& state);
// A new game's seed from the UI clock.
std::uint32_t game_seed(double now);

struct Game2048 {
  static constexpr std::size_t side = 4;

  std::array<std::array<std::uint32_t, side>, side> cells{};  // row 0 at the top; 0 is empty
  std::uint32_t score = 0;
  std::uint32_t generator = 1;
  bool over = false;  // no move is left

  static Game2048 new_game(std::uint32_t seed);
  // A 2 on a free cell, or a 4 one time in ten.
  void spawn_tile();
  // True when a tile moved; then a new one comes.
  bool slide(Direction direction);
  std::uint32_t largest_tile() const;
};

struct Cell {
  std::int32_t x = 0;
  std::int32_t y = 0;

  bool operator==(const Cell&) const = default;
};

struct Snake {
  static constexpr std::int32_t columns = 22;
  static constexpr std::int32_t rows = 12;

  std::vector<Cell> body;  // the head first
  Cell food;
  std::uint32_t eaten = 0;
  float elapsed = 0;  // seconds towards the next move
  std::uint32_t generator = 1;
  bool alive = true;
  Direction direction = Direction::right;
  Direction next_direction = Direction::right;  // the caller turns the snake here, never back on itself

  static Snake new_game(std::uint32_t seed);
  void place_food();
  // Moves as often as the time allows; it speeds up with every food.
  void step(float dt);
};

struct ColorMemory {
  enum class Phase : std::uint8_t { idle, showing, input, wrong };
  static constexpr float show_step = 0.6f;  // seconds a colour
  static constexpr float lit_time = 0.39f;

  std::vector<std::uint8_t> sequence;  // colours 0 to 3
  std::size_t position = 0;            // how many the player has repeated in this round
  float show_timer = 0;                // negative while waiting to show
  float flash_timer = 0;
  std::uint32_t generator = 1;
  bool flash = false;  // a pad is lit
  std::uint8_t flash_colour = 0;
  Phase phase = Phase::idle;

  void start(std::uint32_t seed);
  // True when it was the right pad.
  bool press(std::uint8_t pad);
  void tick(float dt);
  std::size_t rounds() const { return sequence.empty() ? 0 : sequence.size() - 1; }
};

// A field of 440 by 240, y downwards.
struct BrickBreaker {
  enum class State : std::uint8_t { serve, playing, lost, won };
  static constexpr std::size_t brick_count = 40;  // 4 rows of 10
  static constexpr float width = 440;
  static constexpr float height = 240;
  static constexpr float ball_radius = 5;
  static constexpr float paddle_width = 70;
  static constexpr float paddle_top = 222;
  static constexpr float paddle_height = 8;

  std::array<bool, brick_count> bricks{};  // standing
  float paddle_x = 220;                    // its centre
  float x = 220;
  float y = 216;
  float vx = 0;  // pixels a second
  float vy = 0;
  std::int32_t lives = 3;
  std::uint32_t score = 0;
  State state = State::serve;

  static float brick_left(std::size_t brick) { return 10 + 42 * static_cast<float>(brick % 10); }
  static float brick_top(std::size_t brick) { return 34 + 16 * static_cast<float>(brick / 10); }
  static constexpr float brick_width = 39;
  static constexpr float brick_height = 13;

  void reset();
  void serve();
  // Faster as the bricks fall.
  float ball_speed() const;
  void step(float dt, float paddle_target_x);
};

}  // namespace zov::player::games
