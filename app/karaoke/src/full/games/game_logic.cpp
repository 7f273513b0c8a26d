/*
 * Advances the four games purely on their own data, with randomness drawn from a generator stored
 * in each game, so the same seed and inputs replay the same game. 2048 changes only on a slide,
 * while the other three turn elapsed seconds into moves, flashes or ball steps. Each keeps its own
 * end state, after which its moves do nothing until a new game.
 */
#include "full/games/game_logic.h"

#include <algorithm>
#include <cmath>

namespace zov::player::games {
namespace {

// The four cells of line `line` in the order of a move towards `direction`, the front first.
std::array<std::uint32_t*, 4> line_cells(Game2048& game, Direction direction, std::size_t line) {
  std::array<std::uint32_t*, 4> cells{};
  for (std::size_t i = 0; i < 4; ++i) {
    const std::size_t back = 3 - i;
    switch (direction) {
      case Direction::up: cells[i] = &game.cells[i][line]; break;
      case Direction::down: cells[i] = &game.cells[back][line]; break;
      case Direction::left: cells[i] = &game.cells[line][i]; break;
      case Direction::right: cells[i] = &game.cells[line][back]; break;
    }
  }
  return cells;
}

// Tiles packed to the front, equal neighbours merged once from the front.
std::uint32_t slide_line(const std::array<std::uint32_t*, 4>& cells) {
  std::vector<std::uint32_t> tiles;
  for (const auto* cell : cells) {
    if (*cell != 0) tiles.push_back(*cell);
  }
  std::array<std::uint32_t, 4> out{};
  std::size_t filled = 0;
  std::uint32_t gained = 0;
  for (std::size_t i = 0; i < tiles.size(); ++i) {
    if (i + 1 < tiles.size() && tiles[i] == tiles[i + 1]) {
      out[filled++] = tiles[i] * 2;
      gained += tiles[i] * 2;
      // Skips the partner just merged, and a merged tile is not compared again: 2 2 2 0 becomes 4
      // 2 0 0 and gains 4, and 2 2 4 0 becomes 4 4 0 0, not 8.
      ++i;
    } else {
      out[filled++] = tiles[i];
    }
  }
  for (std::size_t i = 0; i < 4; ++i) *cells[i] = out[i];
  return gained;
}

bool can_move(const Game2048& game) {
  for (std::size_t row = 0; row < 4; ++row) {
    for (std::size_t column = 0; column < 4; ++column) {
      const std::uint32_t cell = game.cells[row][column];
      if (cell == 0) return true;
      // Looking right and down is enough, as each pair of neighbours is met from its left or upper
      // cell.
      if (column + 1 < 4 && game.cells[row][column + 1] == cell) return true;
      if (row + 1 < 4 && game.cells[row + 1][column] == cell) return true;
    }
  }
  return false;
}

Cell moved(Cell cell, Direction direction) {
  switch (direction) {
    case Direction::up: return {cell.x, cell.y - 1};
    case Direction::down: return {cell.x, cell.y + 1};
    case Direction::left: return {cell.x - 1, cell.y};
    case Direction::right: return {cell.x + 1, cell.y};
  }
  return cell;
}

bool overlaps(float left, float top, float right, float bottom, float x, float y, float radius) {
  // Tests the square around the ball, not its circle; edges that merely touch do not overlap.
  return x + radius > left && x - radius < right && y + radius > top && y - radius < bottom;
}

}  // namespace

Direction opposite(Direction direction) {
  switch (direction) {
    case Direction::up: return Direction::down;
    case Direction::down: return Direction::up;
    case Direction::left: return Direction::right;
    case Direction::right: return Direction::left;
  }
  return direction;
}

std::uint32_t xorshift32(std::uint32_t& state) {
  std::uint32_t x = state | 1;
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  state = x;
  return x;
}

std::uint32_t game_seed(double now) {
  const double millis = now * 1000;
  // The clock's seconds become milliseconds, so 12.5 gives 12500. A negative or NaN time gives 0,
  // and the cap keeps the conversion within 32 bits.
  return millis >= 0 ? static_cast<std::uint32_t>(std::min(millis, 4294967295.0)) : 0;
}

Game2048 Game2048::new_game(std::uint32_t seed) {
  Game2048 game;
  game.generator = seed | 1;
  game.spawn_tile();
  game.spawn_tile();
  return game;
}

void Game2048::spawn_tile() {
  std::vector<std::uint32_t*> empty;
  for (auto& row : cells) {
    for (auto& cell : row) {
      if (cell == 0) empty.push_back(&cell);
    }
  }
  if (empty.empty()) return;
  // Two draws in a fixed order: the first picks the cell, the next its value.
  std::uint32_t* cell = empty[xorshift32(generator) % empty.size()];
  *cell = xorshift32(generator) % 10 == 0 ? 4 : 2;
}

bool Game2048::slide(Direction direction) {
  if (over) return false;
  const auto before = cells;
  for (std::size_t line = 0; line < side; ++line) score += slide_line(line_cells(*this, direction, line));
  // A slide that changes nothing brings no tile. The score is then unchanged too, since a merge
  // always alters the cells.
  if (cells == before) return false;
  spawn_tile();
  // Checked after the new tile, which may have filled the last gap.
  over = !can_move(*this);
  return true;
}

std::uint32_t Game2048::largest_tile() const {
  std::uint32_t largest = 0;
  for (const auto& row : cells) largest = std::max(largest, *std::ranges::max_element(row));
  return largest;
}

Snake Snake::new_game(std::uint32_t seed) {
  Snake snake;
  // Three cells in a row with the head at the right, matching the starting direction.
  snake.body = {{8, 6}, {7, 6}, {6, 6}};
  snake.generator = seed | 1;
  snake.place_food();
  return snake;
}

void Snake::place_food() {
  std::vector<Cell> free;
  for (std::int32_t y = 0; y < rows; ++y) {
    for (std::int32_t x = 0; x < columns; ++x) {
      if (std::ranges::find(body, Cell{x, y}) == body.end()) free.push_back({x, y});
    }
  }
  // No free cell means that the snake fills all 264, and the game ends in the same way as after a
  // crash.
  if (free.empty()) {
    alive = false;
    return;
  }
  food = free[xorshift32(generator) % free.size()];
}

void Snake::step(float dt) {
  if (!alive) return;
  elapsed += dt;
  // The interval is worked out again after each move, as eating shortens it: 0.16 s at first, 0.12
  // s after 10 foods, and the floor of 0.07 s from 23 on. Time left over is carried on, so 0.5 s
  // at the start makes three moves and keeps 0.02 s.
  for (float interval = std::max(0.16f - 0.004f * static_cast<float>(eaten), 0.07f);
       elapsed >= interval && alive; interval = std::max(0.16f - 0.004f * static_cast<float>(eaten), 0.07f)) {
    elapsed -= interval;
    // The turn takes effect only at a move, so of several turns between two moves the last one
    // counts.
    direction = next_direction;
    const Cell head = moved(body.front(), direction);
    if (head.x < 0 || head.x >= columns || head.y < 0 || head.y >= rows) {
      alive = false;
      break;
    }
    const bool eats = head == food;
    // Unless it grows, the tail moves out of the way in the same move.
    const auto reach = eats ? body.end() : body.end() - 1;
    if (std::find(body.begin(), reach, head) != reach) {
      alive = false;
      break;
    }
    body.insert(body.begin(), head);
    if (eats) {
      ++eaten;
      // The new head is already in the body, so the food cannot land under it.
      place_food();
    } else {
      body.pop_back();
    }
  }
}

void ColorMemory::start(std::uint32_t seed) {
  sequence.clear();
  position = 0;
  show_timer = 0;
  flash_timer = 0;
  flash = false;
  generator = seed;
  sequence.push_back(static_cast<std::uint8_t>(xorshift32(generator) & 3));
  phase = Phase::showing;
  // Starts below zero, which gives a pause of 0.6 s before the first colour lights.
  show_timer = -0.6f;
}

bool ColorMemory::press(std::uint8_t pad) {
  if (phase != Phase::input) return false;
  flash = true;
  flash_colour = pad;
  flash_timer = 0.25f;
  if (position < sequence.size() && sequence[position] == pad) {
    // The last right press lengthens the sequence by one colour and replays it from the start.
    // position is put back to 0 only when that showing ends.
    if (++position == sequence.size()) {
      sequence.push_back(static_cast<std::uint8_t>(xorshift32(generator) & 3));
      phase = Phase::showing;
      show_timer = -0.7f;
    }
    return true;
  }
  phase = Phase::wrong;
  return false;
}

void ColorMemory::tick(float dt) {
  switch (phase) {
    case Phase::showing: {
      show_timer += dt;
      flash = false;
      if (show_timer < 0) return;
      // At 1.3 s the step is 2 and 0.1 s of it has passed, so the third colour is lit; it goes
      // dark at 0.39 s into its step. The dark rest separates two equal colours in a row.
      const auto step = static_cast<std::size_t>(show_timer / show_step);
      if (step < sequence.size()) {
        flash = std::fmod(show_timer, show_step) < lit_time;
        flash_colour = sequence[step];
      } else {
        phase = Phase::input;
        position = 0;
      }
      return;
    }
    case Phase::input:
    case Phase::wrong:
      if (flash && (flash_timer -= dt) <= 0) flash = false;
      return;
    case Phase::idle: return;
  }
}

void BrickBreaker::reset() {
  *this = {};
  // A default BrickBreaker has no brick standing, so the wall has to be built here.
  bricks.fill(true);
}

void BrickBreaker::serve() {
  if (state != State::serve) return;
  state = State::playing;
  vx = 90;
  vy = -250;
}

float BrickBreaker::ball_speed() const {
  // 250 with all 40 bricks up, 328 with one left. The ball takes on the new speed only when it
  // next meets the paddle.
  return 330 - 2 * static_cast<float>(std::ranges::count(bricks, true));
}

void BrickBreaker::step(float dt, float paddle_target_x) {
  paddle_x = std::clamp(paddle_target_x, paddle_width / 2, width - paddle_width / 2);
  if (state == State::serve) {
    // While waiting, the ball rides on the paddle's centre, its lower edge one pixel above the
    // top.
    x = paddle_x;
    y = 216;
  }
  if (state != State::playing) return;
  // About 4 pixels a sub-step, less than a brick or the paddle is high.
  const int steps = std::max(static_cast<int>(std::ceil(ball_speed() * dt * 0.25f)), 1);
  // At 250 pixels a second a frame of 1/60 s gives two sub-steps of 1/120 s. The minimum of one
  // keeps a dt of 0 from dividing by zero.
  const float h = dt / static_cast<float>(steps);
  for (int sub = 0; sub < steps && state == State::playing; ++sub) {
    x += vx * h;
    y += vy * h;
    if (x < 5) {
      x = 5;
      // The sign is set rather than flipped, so a ball still at the wall cannot be turned back
      // into it.
      vx = std::abs(vx);
    } else if (x > 435) {
      x = 435;
      vx = -std::abs(vx);
    }
    if (y < 5) {
      y = 5;
      vy = std::abs(vy);
    }
    // Only a falling ball is caught, so one that has just bounced is not hit again on its way up.
    if (vy > 0 && y + ball_radius >= paddle_top && y - ball_radius <= paddle_top + paddle_height &&
        std::abs(x - paddle_x) <= paddle_width / 2 + ball_radius) {
      const float offset = std::clamp((x - paddle_x) / 35, -1.0f, 1.0f);
      const float speed = ball_speed();
      // The hit point sets the angle: 21 pixels right of the centre is an offset of 0.6, which at
      // speed 250 gives vx 120 and vy about -219. At the very edge vx takes 0.8 of the speed, so
      // the ball still climbs.
      vx = offset * speed * 0.8f;
      vy = -std::sqrt(std::max(speed * speed - vx * vx, 0.35f * speed * speed));
      y = 217;
    }
    for (std::size_t brick = 0; brick < brick_count; ++brick) {
      const float left = brick_left(brick);
      const float top = brick_top(brick);
      if (!bricks[brick] || !overlaps(left, top, left + brick_width, top + brick_height, x, y, ball_radius)) {
        continue;
      }
      bricks[brick] = false;
      score += 10;
      // Distances from the brick's centre, scaled by half its size plus the ball's radius; the
      // larger one shows the side that was hit. A ball at (30, 51) on brick 0 has dx 0.02 and dy
      // 0.91, so vy turns.
      const float dx = std::abs(x - (left + 19.5f)) / 24.5f;
      const float dy = std::abs(y - (top + 6.5f)) / 11.5f;
      if (dx > dy) {
        vx = -vx;
      } else {
        vy = -vy;
      }
      if (std::ranges::none_of(bricks, [](bool standing) { return standing; })) state = State::won;
      // At most one brick falls in a sub-step, so hitting two together cannot flip the same
      // velocity twice.
      break;
    }
    // 245 is the field's height plus the radius, where the whole ball is out. The third loss ends
    // the game; before that the next step() sets the ball back on the paddle.
    if (state == State::playing && y > 245) {
      --lives;
      state = lives <= 0 ? State::lost : State::serve;
      vx = vy = 0;
      return;
    }
  }
}

}  // namespace zov::player::games
