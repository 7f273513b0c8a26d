/*
 * Paints one frame of the score's show over the stage, worked out from the banner's age alone. No
 * state is kept between frames, so the same age gives the same picture. The count, the stars, the
 * rating and the fade each read their own stretch of that age, and the stars and the rating
 * overlap.
 */
#include "ui/stage/score_banner.h"

#include <array>

#include "ui/stage/lyrics/lyric_text.h"
#include "zov_base/numeric.h"
#include "zov_gui/mesh.h"
#include "zov_i18n/tr.h"

namespace zov::player::ui {
namespace {

using gui::Color;
using gui::Vec2;

constexpr int most_stars = 5;

// Seconds from the banner's start.
constexpr float first_star_at = 1.2f;
constexpr float between_stars = 0.35f;
constexpr float counted_at = 1.6f;
// 1.2 + 5 * 0.35 = 2.95 s, just after the fifth star, which starts at 2.6 s, has reached full size
// at 2.85 s.
constexpr float celebration_at = first_star_at + most_stars * between_stars;
constexpr float gone_at = 9;

// The clamp keeps the index in range: no stars at all gets the same words as one star.
std::string_view rating(int stars) {
  const std::array ratings{tr("สู้ๆ นะ!"), tr("ใช้ได้เลย!"), tr("ดีมาก!"), tr("เยี่ยมมาก!"), tr("สุดยอดไปเลย!")};
  return ratings[std::clamp(stars, 1, most_stars) - 1];
}

void paint_shadowed_text(const gui::Painter& painter, Vec2 center, std::string_view text, float size,
                         Color color) {
  const auto layout = painter.layout(text, lyrics_font(size));
  painter.text(center + Vec2{0, 0.05f * size}, gui::Anchor::center, layout, stage_color::shade.faded(0.8f));
  painter.text(center, gui::Anchor::center, layout, color);
}

// One mesh with a soft rim: triangles painted one by one would show their seams through a faint star.
void paint_star(const gui::Painter& painter, Vec2 center, float radius, Color color) {
  // Five tips and the five notches between them, by turns.
  constexpr std::uint32_t corners = 10;
  gui::Mesh star;
  for (std::uint32_t k = 0; k < corners; ++k) {
    const bool is_tip = k % 2 == 0;
    // Less a quarter turn, so that the first tip points up.
    const Vec2 outwards = Vec2::angled(gui::full_turn * k / corners - gui::full_turn / 4);
    const Vec2 corner = center + outwards * (is_tip ? radius : 0.45f * radius);
    star.add_vertex(corner, color);
    // The rim is pushed further out at a tip because its sides are steep to that direction: 2.6
    // there and 1.2 at a notch both give a rim about 1 wide along the edges.
    star.add_vertex(corner + outwards * (is_tip ? 2.6f : 1.2f), gui::transparent);
  }
  // Corner k is vertex 2k and its rim vertex 2k + 1, so the middle has to be added after them all.
  const auto middle = star.add_vertex(center, color);
  for (std::uint32_t k = 0; k < corners; ++k) {
    const auto next = (k + 1) % corners;
    star.add_triangle(middle, 2 * k, 2 * next);
    star.add_quad(2 * k, 2 * k + 1, 2 * next + 1, 2 * next);
  }
  painter.mesh(std::move(star));
}

// A wave of light runs along the row.
void paint_celebrating_star(const gui::Painter& painter, Vec2 center, float radius, int star, float age) {
  // Runs from 0 to 1 and back in about 0.9 s. Each star lags the one on its left by 0.8 / 7, about
  // 0.11 s, which makes the wave.
  const float glow = 0.5f + 0.5f * std::sin(7 * age - 0.8f * star);
  painter.disc(center, (1.3f + 0.6f * glow) * radius, stage_color::gold.faded(0.18f * glow));
  painter.disc(center, (1 + 0.3f * glow) * radius, stage_color::gold.faded(0.22f * glow));
  paint_star(painter, center, (1 + 0.12f * glow) * radius, stage_color::gold);
}

// Stars not earned stand grey from the start, while an earned one leaves its place empty until its
// turn. With 3 earned, they come at 1.2, 1.55 and 1.9 s beside two grey ones.
void paint_stars(const gui::Painter& painter, Vec2 middle, float radius, int earned, float age) {
  for (int star = 0; star < most_stars; ++star) {
    const Vec2 center = middle + Vec2{2.7f * radius * (star - most_stars / 2), 0};
    // Goes from 0 to 1 in a quarter of a second.
    const float popped = bounded(4 * (age - first_star_at - between_stars * star), 0, 1);
    if (star >= earned) {
      paint_star(painter, center, 0.9f * radius, stage_color::grey.faded(0.35f));
    } else if (earned == most_stars && age > celebration_at) {
      paint_celebrating_star(painter, center, radius, star, age);
    } else if (popped > 0) {
      paint_star(painter, center, std::lerp(0.85f, 1.0f, popped) * radius, stage_color::gold);
    }
  }
}

}  // namespace

void score_banner(const gui::Painter& painter, gui::Rect stage, const ScoreBanner& banner, double now,
                  const LyricPalette& colors) {
  const auto age = static_cast<float>(now - banner.shown_at);
  // The factor drops below 1 after 8 s and reaches 0 at 9 s. Everything is painted through this
  // painter, so it all fades together.
  const auto fading = painter.faded(gone_at - age);
  const float height = stage.height();
  const auto below_center = [&](float share) { return stage.center() + Vec2{0, share * height}; };
  // A score of 80 shows 40 at 0.8 s, and the full 80 from 1.6 s on.
  const int counted = round_to<int>(bounded(age / counted_at, 0, 1) * banner.score);

  paint_shadowed_text(fading, below_center(-0.26f), tr("คะแนนการร้อง"), 0.06f * height, colors.unsung);
  paint_shadowed_text(fading, below_center(-0.08f), std::to_string(counted), 0.24f * height, colors.sung);
  paint_stars(fading, below_center(0.15f), 0.055f * height, banner.stars, age);
  if (age > counted_at)
    paint_shadowed_text(fading, below_center(0.28f), rating(banner.stars), 0.06f * height, colors.wipe);
}

}  // namespace zov::player::ui
