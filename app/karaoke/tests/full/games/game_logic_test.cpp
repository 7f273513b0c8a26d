/*
 * Checks the rules of the mini games as plain state, without a window: a test sets a game's fields
 * to a chosen position, makes a move or lets time pass, and compares the fields afterwards. Time
 * is handed in as seconds, so the test decides how many moves fall into one call. Where a random
 * tile cannot be foreseen, the checks accept either value it may have.
 */
#include "full/games/game_logic.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace zov::player::games {
namespace {

using Row = std::array<std::uint32_t, 4>;

TEST(GameRandom, GuardsTheStateAgainstZero) {
  std::uint32_t state = 0;
  // States 0 and 2 step as 1 and 3 would, as if the lowest bit were set first. Without a guard a
  // xorshift state of 0 yields 0 for ever.
  EXPECT_EQ(xorshift32(state), 270369u);  // the step from 1
  EXPECT_EQ(state, 270369u);
  std::uint32_t even = 2;
  std::uint32_t odd = 3;
  EXPECT_EQ(xorshift32(even), xorshift32(odd));
  // Seconds become whole milliseconds, 1.5 giving 1500. Negative times and NaN end at 0, and times
  // too large for 32 bits at the highest value.
  EXPECT_EQ(game_seed(1.5), 1500u);
  EXPECT_EQ(game_seed(-3), 0u);
  EXPECT_EQ(game_seed(1e12), 4294967295u);
  EXPECT_EQ(game_seed(std::numeric_limits<double>::quiet_NaN()), 0u);
}

TEST(Game2048, MergesFromTheFrontOnceATile) {
  // A merged tile does not merge again in the same slide, so 2 2 2 2 gives 4 4 and not 8. The gain
  // is the sum of the merged tiles: 4 4 8 8 makes an 8 and a 16, hence 24.
  const struct {
    Row line;
    Row slid;
    std::uint32_t gained;
  } cases[] = {
      {{4, 4, 8, 8}, {8, 16, 0, 0}, 24}, {{2, 2, 2, 0}, {4, 2, 0, 0}, 4}, {{2, 2, 2, 2}, {4, 4, 0, 0}, 8},
      {{0, 2, 0, 2}, {4, 0, 0, 0}, 4},   {{2, 4, 0, 8}, {2, 4, 8, 0}, 0},
  };
  for (const auto& [line, slid, gained] : cases) {
    // The same line moved left as row 1, and up as column 2.
    auto left = Game2048::new_game(7);
    left.cells = {};
    left.cells[1] = line;
    // A full row without equal neighbours cannot move left, so the slide owes its success to row 1
    // alone.
    left.cells[3] = {2, 4, 2, 4};
    ASSERT_TRUE(left.slide(Direction::left));
    // The new tile may have come into this line.
    for (std::size_t i = 0; i < 4; ++i) {
      EXPECT_TRUE(left.cells[1][i] == slid[i] || (slid[i] == 0 && left.cells[1][i] <= 4)) << i;
    }
    EXPECT_EQ(left.score, gained);

    auto up = Game2048::new_game(7);
    up.cells = {};
    for (std::size_t row = 0; row < 4; ++row) up.cells[row][2] = line[row];
    up.slide(Direction::up);
    for (std::size_t row = 0; row < 4; ++row) {
      EXPECT_TRUE(up.cells[row][2] == slid[row] || (slid[row] == 0 && up.cells[row][2] <= 4)) << row;
    }
  }
}

TEST(Game2048, AMoveThatChangesNothingSpawnsNothingAndAFullBoardWithoutPairsIsOver) {
  auto game = Game2048::new_game(1);
  game.cells = {Row{2, 0, 0, 0}, Row{4, 0, 0, 0}, Row{}, Row{}};
  // The copy includes the generator, since a refused move must not use up a random number either.
  const auto before = game;
  EXPECT_FALSE(game.slide(Direction::left));
  EXPECT_EQ(game.cells, before.cells);
  EXPECT_EQ(game.generator, before.generator);

  // One slide right fills the last cell with a 2 or a 4 beside different tiles.
  game.cells = {Row{2, 4, 8, 16}, Row{32, 64, 128, 256}, Row{2, 4, 8, 16}, Row{0, 64, 128, 512}};
  EXPECT_TRUE(game.slide(Direction::left));
  EXPECT_EQ(game.largest_tile(), 512u);
  const std::uint32_t spawned = game.cells[3][3];
  EXPECT_TRUE(spawned == 2 || spawned == 4);
  EXPECT_EQ(game.over, spawned != 0 && game.cells[3][2] != spawned && game.cells[2][3] != spawned);

  game.over = false;
  // Only the last row can move: its two 4s merge and leave 0 4 2 8. The new tile fills that one
  // free cell, and the game still goes on, because a 2 matches the 2 above it and a 4 matches the
  // 4 to its right.
  game.cells = {Row{2, 4, 2, 4}, Row{4, 2, 4, 2}, Row{2, 4, 2, 4}, Row{4, 2, 4, 4}};
  EXPECT_TRUE(game.slide(Direction::right));
  EXPECT_FALSE(game.over) << "a free cell came";
  game.cells = {Row{2, 4, 2, 4}, Row{4, 2, 4, 2}, Row{2, 4, 2, 4}, Row{4, 2, 4, 2}};
  game.over = true;
  EXPECT_FALSE(game.slide(Direction::up));
}

TEST(Snake, MovesIntoItsLeavingTailSpeedsUpAndDiesOnWalls) {
  auto snake = Snake::new_game(5);
  EXPECT_EQ(std::ranges::find(snake.body, snake.food), snake.body.end());
  // A square of four: the head takes the cell that the tail leaves.
  snake.body = {{5, 5}, {5, 6}, {6, 6}, {6, 5}};
  snake.food = {0, 0};
  // While nothing is eaten, 0.16 s is the time of one move.
  snake.step(0.16f);
  ASSERT_TRUE(snake.alive);
  EXPECT_EQ(snake.body, (std::vector<Cell>{{6, 5}, {5, 5}, {5, 6}, {6, 6}}));

  // Food ahead: it grows, and moves sooner with each food, but never more often than every 0.07 s.
  snake.food = {7, 5};
  snake.step(0.16f);
  EXPECT_EQ(snake.eaten, 1u);
  EXPECT_EQ(snake.body.size(), 5u);
  EXPECT_EQ(std::ranges::find(snake.body, snake.food), snake.body.end()) << "no food on the body";
  snake.eaten = 30;
  snake.elapsed = 0;
  snake.food = {0, 11};
  // 0.069 s is just short of a move. The time is kept, so 0.0011 s more makes 0.0701 s and the
  // head advances one cell.
  snake.step(0.069f);
  EXPECT_EQ(snake.body.front(), (Cell{7, 5}));
  snake.step(0.0011f);
  EXPECT_EQ(snake.body.front(), (Cell{8, 5}));

  // Several moves in one long step, up to the wall.
  snake.step(0.07f * 20);
  EXPECT_FALSE(snake.alive);
  EXPECT_EQ(snake.body.front(), (Cell{21, 5}));

  auto biter = Snake::new_game(5);
  // Below 5,5 lies 5,6, the fourth cell of the body. The tail is at 4,6, so the bitten cell is not
  // being left in this move, unlike in the square above.
  biter.body = {{5, 5}, {6, 5}, {6, 6}, {5, 6}, {4, 6}};
  biter.food = {0, 0};
  biter.next_direction = Direction::down;
  biter.step(0.16f);
  EXPECT_FALSE(biter.alive);
}

TEST(ColorMemory, ShowsTheSequenceThenTakesItBack) {
  ColorMemory memory;
  memory.start(42);
  ASSERT_EQ(memory.sequence.size(), 1u);
  const std::uint8_t first = memory.sequence[0];
  EXPECT_FALSE(memory.press(first)) << "not while it shows";
  // Counted from the start, the colour is still dark at 0.5 s, lit at 0.7 s and dark again at 1.05
  // s, and at 1.25 s the presses are taken.
  memory.tick(0.5f);
  EXPECT_FALSE(memory.flash);
  memory.tick(0.2f);
  EXPECT_TRUE(memory.flash);
  EXPECT_EQ(memory.flash_colour, first);
  memory.tick(0.35f);
  EXPECT_FALSE(memory.flash) << "dark for the rest of its 0.6 s";
  memory.tick(0.2f);
  ASSERT_EQ(memory.phase, ColorMemory::Phase::input);

  EXPECT_TRUE(memory.press(first));
  EXPECT_EQ(memory.sequence.size(), 2u);
  EXPECT_EQ(memory.phase, ColorMemory::Phase::showing);
  EXPECT_EQ(memory.rounds(), 1u);
  // At most 200 frames, or 3.2 s, so a sequence that never ends fails the next check instead of
  // hanging the test.
  for (int frame = 0; frame < 200 && memory.phase == ColorMemory::Phase::showing; ++frame)
    memory.tick(0.016f);
  ASSERT_EQ(memory.phase, ColorMemory::Phase::input);
  const auto wrong = static_cast<std::uint8_t>((memory.sequence[0] + 1) % 4);
  EXPECT_FALSE(memory.press(wrong));
  EXPECT_EQ(memory.phase, ColorMemory::Phase::wrong);
  EXPECT_TRUE(memory.flash);
  EXPECT_EQ(memory.flash_colour, wrong);
  memory.tick(0.26f);
  EXPECT_FALSE(memory.flash);
}

TEST(BrickBreaker, ServesLosesABallAndWinsOnTheLastBrick) {
  BrickBreaker game;
  game.reset();
  EXPECT_EQ(game.ball_speed(), 250);
  // A target of 0 leaves the paddle at 35, its place furthest to the left, and the ball waiting
  // for its serve goes with it.
  game.step(0.016f, 0);
  EXPECT_EQ(game.paddle_x, 35);
  EXPECT_EQ(game.x, 35);
  game.serve();
  EXPECT_EQ(game.state, BrickBreaker::State::playing);

  // Past the paddle while bricks stand: the ball rests on the paddle again.
  game.x = 400;
  game.y = 240;
  game.vx = 0;
  game.vy = 100;
  game.step(0.1f, 100);
  EXPECT_EQ(game.state, BrickBreaker::State::serve);
  EXPECT_EQ(game.lives, 2);
  game.step(0.016f, 100);
  EXPECT_EQ(game.x, 100);
  EXPECT_EQ(game.y, 216);
  EXPECT_EQ(game.vx, 0);

  // Onto the paddle's right half: it leaves upwards, to the right, at the speed of the bricks left.
  game.serve();
  // The ball comes down 20 to the right of the paddle's centre, at a speed of 200. The bounce sets
  // the speed anew, so it leaves with 250.
  game.x = 120;
  game.y = 218;
  game.vx = 0;
  game.vy = 200;
  game.step(0.01f, 100);
  EXPECT_LT(game.vy, 0);
  EXPECT_GT(game.vx, 0);
  EXPECT_NEAR(std::hypot(game.vx, game.vy), 250, 0.01);

  // With one brick standing, the ball starts below it and has 15 to rise in the 0.05 s of the
  // step.
  game.bricks.fill(false);
  game.bricks[15] = true;
  game.x = BrickBreaker::brick_left(15) + 19.5f;
  game.y = BrickBreaker::brick_top(15) + 13 + 6;
  game.vx = 0;
  game.vy = -300;
  game.step(0.05f, 100);
  EXPECT_EQ(game.state, BrickBreaker::State::won);
  EXPECT_EQ(game.score, 10u);
  const float resting = game.y;
  game.step(0.05f, 100);
  EXPECT_EQ(game.y, resting);

  // A won game no longer moves, so the state is put back by hand. On the last life a miss ends the
  // game instead of giving another serve.
  game.state = BrickBreaker::State::playing;
  game.lives = 1;
  game.y = 246;
  game.step(0.01f, 100);
  EXPECT_EQ(game.state, BrickBreaker::State::lost);
}

}  // namespace
}  // namespace zov::player::games
