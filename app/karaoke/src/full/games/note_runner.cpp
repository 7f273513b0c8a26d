/*
 * Runs and draws the jumping note: `note_runner` reads a click or Space, lets `advance` move the
 * world by one step, and paints the outcome in the same frame. The note keeps its place across the
 * screen while obstacles move left, and `distance` drives speed, score and the scrolling
 * background. `advance` goes from input through motion and new obstacles to the collision test, so
 * a crash is judged on the positions that are then drawn. Random obstacles come from the runner's
 * own generator, seeded at each restart.
 */
#include <algorithm>
#include <cmath>

#include "full/games/game_keys.h"
#include "full/games/mini_games.h"
#include "ui/kit.h"
#include "zov_base/numeric.h"

namespace zov::player::games {
namespace {

using gui::Color;
using gui::Vec2;

constexpr Vec2 area_size{440, 170};
constexpr float ground = 132;
constexpr float body_left = 65;
constexpr float body_right = 80;
constexpr float jump_speed = 560;
constexpr float gravity = 1700;
constexpr float top_speed = 560;
constexpr double restart_after = 0.4;  // seconds after a crash

// Plain xorshift: the runner seeds it odd, so it never sticks at zero.
std::uint32_t next(std::uint32_t& x) {
  x ^= x << 13;
  x ^= x >> 17;
  x ^= x << 5;
  return x;
}

float fraction(std::uint32_t value) {
  // The low 24 bits fit a float exactly, so the result is at least 0 and stays below 1.
  return static_cast<float>(value & 0xFFFFFF) / 16777216.0f;
}

// A star's place in 0..1 for one of its keys.
float star_value(std::uint32_t star, std::uint32_t key) {
  // A hash instead of stored stars: the same star and key give the same value in each frame, and
  // separate keys give one star unrelated traits.
  std::uint32_t h = (star * 0x9E3779B1u) ^ key;
  h ^= h >> 15;
  h *= 0x2C1B3C6Du;
  h ^= h >> 13;
  return static_cast<float>(h & 0xFFFF) / 65536.0f;
}

void draw(const gui::Painter& painter, gui::Rect area, const NoteRunner& runner, double now) {
  const Vec2 o = area.min;
  painter.fill(area, 4, Color::rgb(14, 20, 42));
  for (std::uint32_t j = 0; j < 22; ++j) {
    // Stars drift at 0.018 to 0.078 of the ground's pace, which gives depth. `fmod` keeps the sign
    // of a negative x, so 440 is added to bring the star back in from the right.
    const float drift = (star_value(j, 0x0BD794D6) + 0.3f) * 0.06f * runner.distance;
    float x = std::fmod(440 * star_value(j, 0x85EBCA6B) - drift, 440.0f);
    if (x < 0) x += 440;
    const float y = 92 * star_value(j, 0x9D9AF417) + 8;
    const double wave =
        std::sin(6.28 * star_value(j, 0x17AF29AC) + (2 * star_value(j, 0x91C35F41) + 1) * now);
    const int v = static_cast<int>(std::clamp((wave * 0.5 + 0.5) * 120 + 70, 0.0, 255.0));
    painter.disc(o + Vec2{x, y}, star_value(j, 0x2386BE82) + 0.8f, Color::premultiplied(v, v, v, v));
  }
  painter.hline(o.x, o.x + 440, o.y + ground, {2, Color::rgb(120, 140, 190)});
  const gui::Stroke faint{1, Color::premultiplied(66, 77, 105, 140)};
  for (const float y : {139.0f, 146.0f, 153.0f, 160.0f}) painter.hline(o.x, o.x + 440, o.y + y, faint);
  // Ground marks are 150 apart and slide with the distance: at 200 they stand at -50, 100, 250 and
  // 400.
  for (float x = -std::fmod(runner.distance, 150.0f); x < 440; x += 150) {
    painter.vline(o.x + x, o.y + ground, o.y + 160, faint);
  }
  for (const Obstacle& obstacle : runner.obstacles) {
    const gui::Rect block{o + Vec2{obstacle.x, ground - obstacle.height},
                          o + Vec2{obstacle.x + obstacle.width, ground}};
    painter.fill(block, 2, Color::rgb(214, 84, 70));
    painter.fill(gui::Rect{block.min, {block.right(), block.top() + 4}}, 2, Color::rgb(255, 150, 120));
  }

  const bool crashed = runner.state == NoteRunner::State::crashed;
  const Color ink = crashed ? Color::rgb(200, 90, 90) : Color::rgb(255, 205, 80);
  if (runner.height > 0) {
    // The shadow shrinks and fades with height: at 55, `v` is 0.25, the radius 4.5 and the alpha
    // 42. From 110 up it stays at its smallest.
    const float v = (1 - std::min(runner.height / 110, 1.0f)) * 0.5f;
    painter.disc(o + Vec2{72, 133}, (0.5f + v) * 6,
                 Color::black_alpha(static_cast<int>(std::clamp(90 * v, 0.0f, 255.0f)) + 20));
  }
  const Vec2 head = o + Vec2{70, ground - runner.height - 6};
  painter.disc(head, 6.5f, ink);
  painter.line(head + Vec2{5.5f, 0}, head + Vec2{5.5f, -22}, {2.2f, ink});
  painter.polygon({head + Vec2{5.5f, -22}, head + Vec2{14, -15}, head + Vec2{11, -8}, head + Vec2{5.5f, -13}},
                  ink);
  painter.disc(head + Vec2{-1.5f, -1.5f}, 1.6f, Color::premultiplied(150, 150, 150, 150));

  const std::uint32_t score = runner.score();
  painter.text(
      o + Vec2{430, 8}, gui::Anchor::right_top,
      fmt::format("{} {:05}   {} {:05}", tr("คะแนน"), score, tr("สูงสุด"), std::max(runner.best, score)),
      gui::monospace(13), Color::rgb(200, 215, 245));
  if (runner.state == NoteRunner::State::running) return;
  const std::string_view message =
      crashed ? tr("ชนแล้ว! คลิกเพื่อเล่นใหม่") : tr("คลิกหรือกด Space เพื่อเริ่ม แล้วกระโดดข้ามสิ่งกีดขวาง");
  const gui::TextLayout layout = painter.layout(message, 15);
  const gui::Rect box = gui::Rect::centered(area.center() - Vec2{0, 18}, layout.size() + Vec2{24, 12});
  painter.fill(box, 6, Color::black_alpha(150));
  painter.text(box.center(), gui::Anchor::center, layout, gui::white);
}

}  // namespace

void NoteRunner::restart(std::uint32_t seed) {
  obstacles.clear();
  crash_time = 0;
  height = 0;
  vertical_speed = 0;
  distance = 0;
  countdown = 300;
  // Setting the low bit keeps the generator from zero, a state that xorshift cannot leave. `best`
  // is left alone, as it spans runs.
  generator = seed | 1;
  state = State::running;
}

std::uint32_t NoteRunner::score() const {
  return saturate<std::uint32_t>(std::floor(distance / 10));
}

void NoteRunner::advance(double now, float dt, bool jump) {
  if (jump) {
    if (state == State::running) {
      // A jump starts only from the ground, so presses in mid-air are dropped and not saved up.
      if (height <= 0) vertical_speed = jump_speed;
    } else if (state == State::idle || now - crash_time > restart_after) {
      restart(game_seed(now));
      // Comes after `restart`, which zeroes the speed; the press that starts a run is thus its
      // first jump too.
      vertical_speed = jump_speed;
    }
  }
  if (state != State::running) return;
  const float step = std::clamp(dt, 0.0f, 0.05f);
  // Starts at 240 pixels a second and reaches the cap of 560 at a distance of 12800.
  const float speed = std::min(0.025f * distance + 240, top_speed);
  const float moved = step * speed;
  distance += moved;

  // Speed changes before height. Even the longest step takes just 85 off a jump of 560, so the
  // note leaves the ground and the landing test below does not cancel the jump.
  vertical_speed -= gravity * step;
  height += vertical_speed * step;
  if (height <= 0) height = vertical_speed = 0;

  for (Obstacle& obstacle : obstacles) obstacle.x -= moved;
  std::erase_if(obstacles, [](const Obstacle& obstacle) { return obstacle.x + obstacle.width <= -20; });

  countdown -= moved;
  if (countdown <= 0) {
    const float r1 = fraction(next(generator));
    const float r2 = fraction(next(generator));
    const float r3 = fraction(next(generator));
    obstacles.push_back(
        {.x = 450, .width = (14 + 14 * r1) * (r3 > 0.8f ? 1.8f : 1.0f), .height = 20 + 26 * r2});
    // The gap is 70 pixels plus 0.85 s of travel plus up to 230 at random: 274 to 504 at the
    // lowest speed. A jump lasts about 0.66 s, so the note can land before the next obstacle.
    countdown = 230 * fraction(next(generator)) + 0.85f * speed + 70;
  }

  const float bottom = ground - height;
  for (const Obstacle& obstacle : obstacles) {
    // Edges are eased by a few pixels in the player's favour. Vertically the test comes to
    // `height` being at most the obstacle's height less 3, so one 30 high is cleared above 27.
    if (obstacle.x + 2 <= body_right && obstacle.x + obstacle.width - 2 >= body_left &&
        bottom - 1 >= ground - obstacle.height + 2) {
      state = State::crashed;
      crash_time = now;
      best = std::max(best, score());
      break;
    }
  }
}

void note_runner(gui::Ui& ui, NoteRunner& runner) {
  gui::Context& ctx = ui.ctx();
  const gui::Response area = ui.allocate(area_size, gui::Sense::click_and_drag);
  const bool hovered = area.hovered();
  // Space is taken only over the area, and either way once read.
  const bool space = hovered && take_game_key(ctx, gui::Key::space);
  const bool jump = hovered && (ctx.input().pointer.primary.pressed || space);
  runner.advance(ctx.time(), ctx.dt(), jump);
  draw(ui.painter(), area.rect, runner, ctx.time());
  claim_game_keys(ctx, KeySet::space, area.rect);
  area.tooltip(tr("คลิก หรือกด Space เมื่อเมาส์อยู่บนเกม เพื่อกระโดดข้ามสิ่งกีดขวาง"));
  // Requested while running only; an idle or crashed note waits for input.
  if (runner.state == NoteRunner::State::running) ctx.request_repaint();
}

}  // namespace zov::player::games
