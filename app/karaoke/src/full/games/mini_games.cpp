/*
 * Plays and draws four small games in one fixed area, immediate-mode style: input, rules and
 * painting happen in the same call. `show` reserves the area, gathers time and pointer state into
 * a `Frame`, and hands it with the lasting `MiniGames` to the function of the chosen game. That
 * function turns keys and clicks into calls on the game's rules, raises its entry in `best`, and
 * then paints the state that results. What must outlive a frame, such as the start of a drag,
 * therefore belongs in `MiniGames` and not in `Frame`.
 */
#include "full/games/mini_games.h"

#include <algorithm>
#include <bit>
#include <cmath>

#include "full/games/game_keys.h"
#include "ui/kit.h"

namespace zov::player::games {
namespace {

using gui::Color;
using gui::Key;
using gui::Rect;
using gui::Vec2;

constexpr Vec2 area_size{440, 240};
constexpr Color area_fill = Color::rgb(14, 20, 42);
constexpr Color score_ink = Color::rgb(200, 215, 245);

// Built anew by `show` for one call; it holds references and so must not be kept. `pressed` counts
// only over the area, while `released` counts anywhere, so a drag may end outside.
struct Frame {
  gui::Context& ctx;
  const gui::Painter& painter;
  Rect area;
  double now = 0;
  float dt = 0;
  bool hovered = false;
  bool pressed = false;
  bool released = false;
  std::optional<Vec2> pointer;
};

// Read only over the area, where all eight are taken; the later in the list wins.
std::optional<Direction> direction_key(Frame& frame) {
  if (!frame.hovered) return std::nullopt;
  std::optional<Direction> direction;
  const std::pair<Direction, std::array<Key, 2>> keys[] = {{Direction::up, {Key::up, Key::w}},
                                                           {Direction::down, {Key::down, Key::s}},
                                                           {Direction::left, {Key::left, Key::a}},
                                                           {Direction::right, {Key::right, Key::d}}};
  for (const auto& [way, pair] : keys) {
    // Both keys are read into variables before the test, since a short-circuiting `||` would leave
    // the second one untaken when the first is down.
    const bool first = take_game_key(frame.ctx, pair[0]);
    const bool second = take_game_key(frame.ctx, pair[1]);
    if (first || second) direction = way;
  }
  return direction;
}

void score_line(const Frame& frame, std::uint32_t score, std::uint32_t best) {
  // The larger of the two is shown as the best, so the figure climbs during a record run even
  // before the caller has stored it. Scores are padded to four digits, 37 as 0037, and longer ones
  // are not cut.
  const std::string text =
      fmt::format("{} {:04}   {} {:04}", tr("คะแนน"), score, tr("สูงสุด"), std::max(best, score));
  frame.painter.text({frame.area.right() - 10, frame.area.top() + 6}, gui::Anchor::right_top, text,
                     gui::monospace(13), score_ink);
}

// The heading after a quarter turn as the snake itself sees it: going down, its left is the
// screen's right.
Direction turned(Direction direction, bool to_left) {
  switch (direction) {
    case Direction::up: return to_left ? Direction::left : Direction::right;
    case Direction::left: return to_left ? Direction::down : Direction::up;
    case Direction::down: return to_left ? Direction::right : Direction::left;
    case Direction::right: return to_left ? Direction::up : Direction::down;
  }
  return direction;
}

void snake(Frame& frame, MiniGames& games) {
  const std::optional<Direction> key = direction_key(frame);
  std::optional<bool> click_left;
  // The half of the area that was clicked decides the turn; it stays empty without a click, which
  // is not the same as a click on the right half.
  if (frame.pressed && frame.pointer) click_left = frame.pointer->x < frame.area.center().x;
  const std::uint32_t seed = game_seed(frame.now);
  std::uint32_t& best = games.best[static_cast<std::size_t>(Game::snake)];

  if (!games.snake) {
    if (key || frame.pressed) {
      games.snake = Snake::new_game(seed);
      // The key that starts the game also steers it, except left, which starts it without setting
      // a direction.
      if (key && *key != Direction::left) games.snake->next_direction = *key;
    }
  } else if (games.snake->alive) {
    Snake& snake = *games.snake;
    if (key) {
      // A reversal is refused against `direction`, not against `next_direction`, so pressing two
      // keys in quick succession cannot slip one past the test by way of the pending turn.
      if (*key != opposite(snake.direction)) snake.next_direction = *key;
    } else if (click_left) {
      // The turn is taken from the current heading, so two left clicks before that heading changes
      // ask for the same turn, not for a half circle.
      snake.next_direction = turned(snake.direction, *click_left);
    }
    snake.step(frame.dt);
    best = std::max(best, snake.eaten);
    // The snake moves without input, so the next frame has to be asked for; once it is dead the
    // picture stands still and the requests stop.
    frame.ctx.request_repaint();
  } else if (key || frame.pressed) {
    games.snake = Snake::new_game(seed);
  }

  // Cells are square, with their side taken from the width alone; the rows have to fit the height
  // at that size.
  const float cell = frame.area.width() / static_cast<float>(Snake::columns);
  const auto cell_rect = [&](Cell at) {
    return Rect::sized(
        frame.area.min + Vec2{cell * static_cast<float>(at.x), cell * static_cast<float>(at.y)},
        {cell, cell});
  };
  for (std::int32_t row = 0; row < Snake::rows; ++row) {
    for (std::int32_t column = 0; column < Snake::columns; ++column) {
      if ((row + column) % 2 == 0)
        frame.painter.fill(cell_rect({column, row}), Color::premultiplied(6, 6, 6, 6));
    }
  }
  // Leaves before the snake is dereferenced below: until the first click or key there is a board
  // but no game.
  if (!games.snake) return overlay_message(frame.painter, frame.area, tr("คลิกหรือกดลูกศรเพื่อเริ่ม"));
  const Snake& snake = *games.snake;
  frame.painter.disc(cell_rect(snake.food).center(), 0.36f * cell, Color::rgb(230, 80, 80));
  for (std::size_t i = 0; i < snake.body.size(); ++i) {
    const Color colour = !snake.alive ? Color::rgb(160, 90, 90)
                         : i == 0     ? Color::rgb(140, 255, 160)
                                      : Color::rgb(70, 200, 110);
    frame.painter.fill(cell_rect(snake.body[i]).shrink(1.5f), 4, colour);
  }
  score_line(frame, snake.eaten, best);
  if (!snake.alive) overlay_message(frame.painter, frame.area, tr("จบแล้ว! คลิกเพื่อเล่นใหม่"));
}

// Picks the colour by the power of two: 2 takes the first entry, and 2048 has a bit width of 12,
// so its power is 11 and its index 10. From 4096 upwards tiles share the last colour. Values below
// 3 are caught first, which keeps the index from going below zero.
Color tile_colour(std::uint32_t value) {
  constexpr Color steps[] = {Color::rgb(70, 80, 110),  Color::rgb(90, 110, 170), Color::rgb(80, 140, 200),
                             Color::rgb(60, 170, 190), Color::rgb(60, 180, 140), Color::rgb(110, 190, 90),
                             Color::rgb(190, 190, 70), Color::rgb(230, 170, 60), Color::rgb(240, 130, 60),
                             Color::rgb(235, 90, 80),  Color::rgb(220, 70, 140), Color::rgb(170, 90, 220)};
  const int log = value < 3 ? 1 : std::bit_width(value) - 1;
  return steps[std::min(log - 1, 11)];
}

void board_2048(Frame& frame, MiniGames& games) {
  const std::uint32_t seed = game_seed(frame.now);
  std::uint32_t& best = games.best[static_cast<std::size_t>(Game::g2048)];
  // Made on the first frame shown, so unlike the snake this board needs no click to start and the
  // reference below is valid.
  if (!games.game2048) games.game2048 = Game2048::new_game(seed);
  Game2048& board = *games.game2048;

  std::optional<Direction> direction = direction_key(frame);
  if (frame.pressed) games.drag_start = frame.pointer;
  if (frame.released && games.drag_start) {
    // The start is cleared as it is read, so one press gives at most one slide, and a release
    // without a press on the board does nothing.
    const Vec2 start = *std::exchange(games.drag_start, std::nullopt);
    if (frame.pointer) {
      const Vec2 moved = *frame.pointer - start;
      // Movement over 24 pixels is a swipe along its longer axis; anything shorter is a click,
      // which matters only when the board is over. A move of (30, -10) is about 32 long and slides
      // right. Screen y grows downwards, so a positive y means down. A swipe replaces a direction
      // key from the same frame.
      if (std::hypot(moved.x, moved.y) > 24) {
        direction = std::abs(moved.x) > std::abs(moved.y) ? (moved.x > 0 ? Direction::right : Direction::left)
                                                          : (moved.y > 0 ? Direction::down : Direction::up);
      } else if (frame.area.contains(*frame.pointer) && board.over) {
        // Must come before the next line, which overwrites the board and its score.
        best = std::max(best, board.score);
        board = Game2048::new_game(seed);
      }
    }
  }
  if (direction) {
    board.slide(*direction);
    best = std::max(best, board.score);
  }

  const Vec2 center = frame.area.center();
  // The square is 230 on a side: a margin of 6 and then four steps of 56, each a cell of 50 and a
  // gap of 6. It sits left of the middle to leave room for the figures on its right.
  const Rect square{{center.x - 185, center.y - 115}, {center.x + 45, center.y + 115}};
  frame.painter.fill(square, 6, Color::rgb(28, 38, 70));
  for (std::size_t row = 0; row < Game2048::side; ++row) {
    for (std::size_t column = 0; column < Game2048::side; ++column) {
      const Rect cell = Rect::sized(
          square.min + Vec2{6 + 56 * static_cast<float>(column), 6 + 56 * static_cast<float>(row)}, {50, 50});
      const std::uint32_t value = board.cells[row][column];
      if (value == 0) {
        frame.painter.fill(cell, 5, Color::rgb(40, 52, 90));
        continue;
      }
      frame.painter.fill(cell, 5, tile_colour(value));
      // Longer numbers get smaller type to stay inside the 50 pixel cell: 64 at 22, 512 at 19,
      // 2048 at 15.
      const float size = value < 100 ? 22 : value < 1000 ? 19 : 15;
      frame.painter.text(cell.center(), gui::Anchor::center, std::to_string(value), size, gui::white);
    }
  }
  const float x = square.right() + 24;
  const float top = frame.area.top();
  const auto caption = [&](float y, std::string_view text) {
    frame.painter.text({x, top + y}, gui::Anchor::left_top, text, 13, score_ink);
  };
  const auto figure = [&](float y, std::uint32_t value, Color colour) {
    frame.painter.text({x, top + y}, gui::Anchor::left_top, std::to_string(value), gui::monospace(24),
                       colour);
  };
  caption(40, tr("คะแนน"));
  caption(100, tr("สูงสุด"));
  caption(160, tr("เลขใหญ่สุด"));
  figure(58, board.score, gui::white);
  figure(118, std::max(best, board.score), gui::white);
  figure(178, board.largest_tile(), Color::rgb(255, 205, 80));
  if (board.over) overlay_message(frame.painter, frame.area, tr("ไม่มีที่ไปแล้ว! คลิกเพื่อเล่นใหม่"));
}

void colour_memory(Frame& frame, MiniGames& games) {
  ColorMemory& memory = games.memory;
  std::uint32_t& best = games.best[static_cast<std::size_t>(Game::memory)];
  // The pads span 308 by 184, centred across and from 36 to 220 down the area. That leaves a strip
  // above for the score and one below for the prompt.
  const Vec2 corner = frame.area.center() - Vec2{154, 84};
  const auto pad_rect = [&](std::size_t pad) {
    // The low bit of the pad number is its column and the next bit its row, so pad 3 is at the
    // bottom right.
    return Rect::sized(corner + Vec2{pad % 2 ? 158.0f : 0.0f, pad / 2 ? 96.0f : 0.0f}, {150, 88});
  };
  using Phase = ColorMemory::Phase;
  if (frame.pressed) {
    switch (memory.phase) {
      case Phase::idle:
      case Phase::wrong:
        // The finished game's rounds are read before `start` begins another. From idle there is no
        // game to count.
        if (memory.phase != Phase::idle) best = std::max<std::uint32_t>(best, memory.rounds());
        memory.start(game_seed(frame.now));
        break;
      // Clicks are ignored while the sequence is being shown.
      case Phase::showing: break;
      case Phase::input:
        for (std::uint8_t pad = 0; pad < 4 && frame.pointer; ++pad) {
          // A click in the gap between pads matches none of them and so is not taken as a mistake.
          if (!pad_rect(pad).contains(*frame.pointer)) continue;
          memory.press(pad);
          if (memory.phase == Phase::wrong) best = std::max<std::uint32_t>(best, memory.rounds());
          break;
        }
        break;
    }
  }
  memory.tick(frame.dt);

  constexpr std::array<std::pair<Color, Color>, 4> colours{{
      {Color::rgb(40, 120, 70), Color::rgb(110, 255, 150)},
      {Color::rgb(140, 50, 50), Color::rgb(255, 120, 110)},
      {Color::rgb(150, 120, 30), Color::rgb(255, 225, 90)},
      {Color::rgb(40, 80, 150), Color::rgb(120, 180, 255)},
  }};
  for (std::size_t pad = 0; pad < 4; ++pad) {
    // Read after the press and the tick, so the painted light belongs to the state at the end of
    // this frame.
    const bool lit = memory.flash && memory.flash_colour == pad;
    frame.painter.fill(pad_rect(pad), 10, lit ? colours[pad].second : colours[pad].first);
    if (lit)
      frame.painter.outline(pad_rect(pad).expand(2), 12, {3, Color::premultiplied(200, 200, 200, 200)});
  }
  const auto rounds = static_cast<std::uint32_t>(memory.phase == Phase::idle ? 0 : memory.rounds());
  frame.painter.text(frame.area.min + Vec2{10, 6}, gui::Anchor::left_top,
                     fmt::format("{} {}", tr("รอบ"), rounds), gui::monospace(13), score_ink);
  score_line(frame, rounds, best);
  const Vec2 bottom{frame.area.center().x, frame.area.bottom() - 6};
  switch (memory.phase) {
    case Phase::showing:
      frame.painter.text(bottom, gui::Anchor::center_bottom, tr("ดูลำดับสี..."), 14, score_ink);
      break;
    case Phase::input:
      frame.painter.text(bottom, gui::Anchor::center_bottom, tr("ถึงตาคุณ คลิกตามลำดับ"), 14,
                         Color::rgb(140, 255, 160));
      break;
    case Phase::idle: overlay_message(frame.painter, frame.area, tr("คลิกเพื่อเริ่ม จำลำดับสีแล้วคลิกตาม")); break;
    case Phase::wrong: overlay_message(frame.painter, frame.area, tr("ผิดแล้ว! คลิกเพื่อเล่นใหม่")); break;
  }
  // The other phases run on `tick`, which needs frames even when the pointer is still; idle waits
  // for a click.
  if (memory.phase != Phase::idle) frame.ctx.request_repaint();
}

void bricks(Frame& frame, MiniGames& games) {
  BrickBreaker& game = games.bricks;
  std::uint32_t& best = games.best[static_cast<std::size_t>(Game::bricks)];
  using State = BrickBreaker::State;
  if (frame.pressed) {
    // The score is stored ahead of `reset`. The branches below exclude each other, so the click
    // that resets a finished game does not also serve the ball.
    best = std::max(best, game.score);
    if (game.state == State::lost || game.state == State::won) {
      game.reset();
    } else if (game.state == State::serve) {
      game.serve();
    }
  }
  const bool inside = frame.pointer && frame.area.contains(*frame.pointer);
  // The rules work in coordinates from the area's left, hence the subtraction. With the pointer
  // outside, the paddle is given its own position as the target and so has nowhere to go.
  game.step(frame.dt, inside ? frame.pointer->x - frame.area.left() : game.paddle_x);
  if (game.state == State::lost || game.state == State::won) best = std::max(best, game.score);

  const Vec2 origin = frame.area.min;
  constexpr Color rows[] = {Color::rgb(230, 90, 90), Color::rgb(240, 160, 70), Color::rgb(110, 200, 100),
                            Color::rgb(90, 160, 240)};
  for (std::size_t brick = 0; brick < BrickBreaker::brick_count; ++brick) {
    if (!game.bricks[brick]) continue;
    const Rect rect =
        Rect::sized(origin + Vec2{BrickBreaker::brick_left(brick), BrickBreaker::brick_top(brick)},
                    {BrickBreaker::brick_width, BrickBreaker::brick_height});
    // Bricks are numbered ten to a row and coloured by row: brick 23 is in row 2 and takes the
    // third colour.
    frame.painter.fill(rect, 3, rows[brick / 10 % 4]);
  }
  // `paddle_x` is the paddle's middle, so half the width comes off for its left edge.
  frame.painter.fill(
      Rect::sized(origin + Vec2{game.paddle_x - BrickBreaker::paddle_width / 2, BrickBreaker::paddle_top},
                  {BrickBreaker::paddle_width, BrickBreaker::paddle_height}),
      4, Color::rgb(220, 230, 255));
  frame.painter.disc(origin + Vec2{game.x, game.y}, BrickBreaker::ball_radius, Color::rgb(255, 215, 90));

  std::string lives(tr("ชีวิต"));
  lives += ' ';
  for (std::int32_t life = 0; life < game.lives; ++life) lives += "\u2665";
  frame.painter.text(origin + Vec2{10, 6}, gui::Anchor::left_top, lives, 13, Color::rgb(255, 130, 130));
  score_line(frame, game.score, best);
  switch (game.state) {
    case State::serve:
      overlay_message(frame.painter, frame.area, tr("เลื่อนเมาส์คุมไม้ แล้วคลิกเพื่อปล่อยลูกบอล"));
      break;
    case State::lost: overlay_message(frame.painter, frame.area, tr("จบแล้ว! คลิกเพื่อเล่นใหม่")); break;
    case State::won: overlay_message(frame.painter, frame.area, tr("ชนะแล้ว! คลิกเพื่อเล่นใหม่")); break;
    case State::playing: break;
  }
  frame.ctx.request_repaint();
}

// Indexed by `Game` in `show`, so the order must follow the enum and a new game needs its own
// entry.
constexpr std::string_view hints[] = {
    "ลูกศรหรือ WASD เลี้ยว (ต้องเอาเมาส์ไว้บนเกม) หรือคลิกครึ่งซ้าย/ขวาของเกมเพื่อเลี้ยวซ้าย/ขวา "
    "กินอาหารสีแดงให้ยาวที่สุด อย่าชนขอบหรือชนตัวเอง",
    "ลูกศร หรือกดเมาส์แล้วลากไปทางที่ต้องการ เพื่อเลื่อนเลขทั้งหมด เลขเท่ากันชนกันจะรวมเป็นเลขใหญ่ขึ้น ไปให้ถึง 2048",
    "จำลำดับสีที่เกมแสดง แล้วคลิกสีตามลำดับให้ถูก ทุกรอบยาวขึ้นหนึ่งสี",
    "เลื่อนเมาส์ซ้ายขวาเพื่อคุมไม้ รับลูกบอลไม่ให้ตก ตีอิฐให้หมดทุกก้อน คลิกเพื่อปล่อยลูกบอล",
};

}  // namespace

void overlay_message(const gui::Painter& painter, gui::Rect area, std::string_view text) {
  // Laid out before painting, because the box takes its size from the text, with 12 pixels to
  // spare at the sides and 6 above and below.
  const gui::TextLayout layout = painter.layout(text, 14);
  const Rect box = Rect::centered(area.center(), layout.size() + Vec2{24, 12});
  painter.fill(box, 6, Color::black_alpha(160));
  painter.text(box.center(), gui::Anchor::center, layout, gui::white);
}

void show(gui::Ui& ui, MiniGames& games, Game game) {
  gui::Context& ctx = ui.ctx();
  const gui::Response area = ui.allocate(area_size, gui::Sense::click_and_drag);
  const auto& pointer = ctx.input().pointer;
  // The time step is held to 0..0.05 s, so after a stall of two seconds the games move on by 50 ms
  // instead of jumping.
  Frame frame{.ctx = ctx,
              .painter = ui.painter(),
              .area = area.rect,
              .now = ctx.time(),
              .dt = std::clamp(ctx.dt(), 0.0f, 0.05f),
              .hovered = area.hovered(),
              .pressed = area.hovered() && pointer.primary.pressed,
              .released = pointer.primary.released,
              .pointer = pointer.pos};
  frame.painter.fill(area.rect, 4, area_fill);
  switch (game) {
    case Game::snake: snake(frame, games); break;
    case Game::g2048: board_2048(frame, games); break;
    case Game::memory: colour_memory(frame, games); break;
    case Game::bricks: bricks(frame, games); break;
  }
  // Just the two games that read direction keys claim them; the other two are played with the
  // pointer.
  if (game == Game::snake || game == Game::g2048) claim_game_keys(ctx, KeySet::directions, area.rect);
  area.tooltip(tr(hints[static_cast<std::size_t>(game)]));
}

}  // namespace zov::player::games
