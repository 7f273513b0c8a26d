/*
 * Draws what a skin adds on top of the player: particles over the stage, emblems in the corners of
 * windows, and a small companion with a trail of sparkles at the pointer. Both entry points at the
 * end first ask effects_skin which skin applies, and draw nothing without one. Stage particles
 * keep no state, as every property follows from the particle's index and the time through hash.
 * Only the pointer's trail is kept between frames, in the context, and it is updated before it is
 * drawn. The drawing functions ask for the next repaint themselves, so the motion goes on only
 * while decorations are shown.
 */
#include "full/skinfx/skin_fx.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>
#include <span>

#include "app/app.h"
#include "app/host.h"
#include "app/shell.h"
#include "config/settings.h"
#include "full/skinfx/skin_fx_ids.h"
#include "skin/skin.h"
#include "ui/skin/emblems.h"
#include "zov_gui/context.h"

namespace zov::player::ui::skinfx {
namespace {

using config::Skin;
using gui::Color;
using gui::Vec2;

constexpr float two_pi = 2 * std::numbers::pi_v<float>;
// About 30 repaints a second for the particles; the ornaments only bob slowly and make do with 20.
constexpr double particle_repaint = 0.033;  // seconds
constexpr double ornament_repaint = 0.05;
constexpr double sparkle_life = 0.9;
constexpr std::size_t most_sparkles = 90;

enum class Shape : std::uint8_t { confetti, drop, snow, heart, lantern, twinkle, note };

struct Particles {
  Skin skin;
  // Written as 0xRRGGBB. Places past colour_count are zero, which would draw as black, so the
  // count must match the colours listed.
  std::array<std::uint32_t, 5> colours;
  std::size_t colour_count;
  int count;
  // One cycle is one crossing of the stage: at 0.06 it takes about 17 seconds, at 0.18 under 6.
  float slowest, fastest;  // cycles per second
  float smallest, largest;
  float sway;  // points
  Shape shape;
  bool rises;
};

constexpr Particles particle_table[] = {
    {Skin::new_year,
     {0xFFC83D, 0xFF5FA2, 0x5ED4FF, 0xFFFFFF, 0xFF8C3C},
     5,
     60,
     0.06f,
     0.18f,
     4,
     8,
     10,
     Shape::confetti,
     false},
    {Skin::songkran, {0x78D7FF, 0xBEF0FF, 0x5AAAFF}, 3, 46, 0.1f, 0.3f, 3, 7, 6, Shape::drop, false},
    {Skin::christmas, {0xFFFFFF, 0xDCF0FF}, 2, 80, 0.04f, 0.12f, 1.5f, 4, 18, Shape::snow, false},
    {Skin::valentine, {0xFF5C9D, 0xFF9EC4, 0xFF3D7F}, 3, 26, 0.05f, 0.14f, 6, 16, 14, Shape::heart, true},
    {Skin::loy_krathong,
     {0xFF9F3D, 0xFFCF6B, 0xFF7A2F},
     3,
     22,
     0.03f,
     0.08f,
     7,
     14,
     10,
     Shape::lantern,
     true},
    {Skin::chinese_new_year,
     {0xFFCC33, 0xFF5A3D, 0xFFDB70},
     3,
     55,
     0.08f,
     0.2f,
     3,
     7,
     8,
     Shape::twinkle,
     false},
    {Skin::halloween,
     {0xFF7A18, 0xB46EFF, 0xFFA63D},
     3,
     30,
     0.05f,
     0.15f,
     2.5f,
     5.5f,
     12,
     Shape::lantern,
     true},
    {Skin::parade,
     {0xFF46BE, 0x3CD7F5, 0xFFD75A, 0xFFFFFF},
     4,
     26,
     0.04f,
     0.11f,
     5,
     11,
     16,
     Shape::note,
     true},
};

struct Halo {
  Skin skin;
  Color colour;
};

// The channels are already multiplied by the alpha of 41, about 16% cover, so none of them may be
// larger than 41.
constexpr Halo pointer_halos[] = {
    {Skin::new_year, Color::premultiplied(41, 32, 10, 41)},
    {Skin::songkran, Color::premultiplied(10, 36, 41, 41)},
    {Skin::christmas, Color::premultiplied(41, 12, 12, 41)},
    {Skin::valentine, Color::premultiplied(41, 15, 25, 41)},
    {Skin::loy_krathong, Color::premultiplied(41, 25, 10, 41)},
    {Skin::chinese_new_year, Color::premultiplied(41, 33, 8, 41)},
    {Skin::halloween, Color::premultiplied(41, 20, 4, 41)},
    {Skin::parade, Color::premultiplied(41, 8, 29, 41)},
};

// Null for a skin without a row, for which draw_fx then draws nothing.
const Particles* particles_of(Skin skin) {
  const auto found = std::ranges::find(particle_table, skin, &Particles::skin);
  return found == std::end(particle_table) ? nullptr : &*found;
}

// Each premultiplied channel times `k`, to the nearest whole number.
Color scaled(Color colour, float k) {
  // Alpha shrinks along with the colour, so the result is more transparent, not darker: an alpha
  // of 100 at 0.35 becomes 35.
  const auto channel = [k](std::uint8_t value) {
    return std::clamp(static_cast<int>(std::lround(static_cast<float>(value) * k)), 0, 255);
  };
  return Color::premultiplied(channel(colour.r), channel(colour.g), channel(colour.b), channel(colour.a));
}

Color with_alpha(std::uint32_t rgb, int alpha) {
  return Color::rgba(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                     static_cast<int>(rgb & 0xFF), alpha);
}

void diamond(const gui::Painter& p, Vec2 c, float half_width, float half_height, Color colour) {
  p.polygon(
      {{c.x, c.y - half_height}, {c.x + half_width, c.y}, {c.x, c.y + half_height}, {c.x - half_width, c.y}},
      colour);
}

// A pure function of row, index, area and time. Each property draws its number with a salt of its
// own, so that size, speed and place don't go together; reusing a salt would tie two of them.
void particle(const gui::Painter& p, const Particles& row, std::uint32_t i, gui::Rect rect, float t) {
  const auto r = [i](std::uint32_t salt) { return hash(i, salt); };
  const float speed = row.slowest + r(0x85EBCA6B) * (row.fastest - row.slowest);
  // The hash gives each particle its own start in the cycle, so they don't cross in step. A start
  // of 0.25 at speed 0.1 after 12 seconds is 1.45, which wraps to 0.45.
  const float progress = static_cast<float>(std::fmod(r(0x91C35F41) + static_cast<double>(speed) * t, 1.0));
  const float q = row.rises ? 1 - progress : progress;
  const float s = row.smallest + r(0x0BD794D6) * (row.largest - row.smallest);
  const float sway = std::sin(r(0x2386BE82) * two_pi + (r(0x9D9AF417) + 0.4f) * t);
  // The hash stays below 1, so 0.7 with three colours is 2.1 and picks index 2, the last one.
  const auto colour_index = static_cast<std::size_t>(r(0xA97288ED) * static_cast<float>(row.colour_count));
  const float x = rect.left() + r(0x17AF29AC) * rect.width() + sway * row.sway;
  // The path runs from 24 points above the area to 24 below it, so that particles enter and leave
  // outside the clip instead of popping up at its edge.
  const float y = rect.top() - 24 + q * (rect.height() + 48);
  // Zero at both ends of the path and 1 in the middle; the root makes it rise fast, to about 0.56
  // after a tenth of the way. Rounding can bring the sine just below zero near the end, and the
  // root of that would be no number.
  const float fade = std::sqrt(std::max(std::sin(std::numbers::pi_v<float> * progress), 0.0f));
  // At full fade this lies between 82 and 150, so even the strongest particle lets the stage show
  // through.
  const int alpha = static_cast<int>(std::clamp(fade * 150 * (0.55f + 0.45f * r(0x2F5E5358)), 0.0f, 255.0f));
  const Color colour = with_alpha(row.colours[colour_index % row.colour_count], alpha);
  const Color white = Color::white_alpha(alpha);
  const Vec2 at{x, y};

  switch (row.shape) {
    case Shape::confetti: {
      // The cosine turns the piece over by squeezing its height. The floor of 0.15 keeps it
      // visible edge-on: at size 8 the half height goes from 4 down to 0.6.
      const float h = 0.5f * s * std::max(std::abs(std::cos(r(0xC121B299) * two_pi + 3 * t)), 0.15f);
      const float angle = r(0x3B35E82E) * two_pi + (1 + 2 * r(0xB54A1DC3)) * t;
      const Vec2 along = Vec2{std::cos(angle), std::sin(angle)} * s;
      const Vec2 across = Vec2{-std::sin(angle), std::cos(angle)} * h;
      return p.polygon({at - along - across, at + along - across, at + along + across, at - along + across},
                       colour);
    }
    case Shape::drop:
      // The faint tail points up, against the fall, and is drawn first so that the drop lies over
      // its end.
      p.line({x, y - 3 * s}, at, {0.6f * s, scaled(colour, 0.35f)});
      p.disc(at, s, colour);
      return p.disc({x - 0.3f * s, y - 0.3f * s}, 0.3f * s, white);
    case Shape::snow: p.disc(at, 2 * s, scaled(colour, 0.18f)); return p.disc(at, s, colour);
    case Shape::heart: {
      // The radius of the two upper discs. At size 10 it is 5, and the whole heart is 20 wide and
      // 19 high.
      const float k = 0.5f * s;
      p.disc({x - k, y - 0.6f * k}, k, colour);
      p.disc({x + k, y - 0.6f * k}, k, colour);
      return p.polygon({{x - 1.96f * k, y - 0.2f * k}, {x + 1.96f * k, y - 0.2f * k}, {x, y + 2.2f * k}},
                       colour);
    }
    case Shape::lantern: {
      const float size = s * (1 + 0.12f * std::sin(r(0x470D7D04) * two_pi + 6 * t));
      // Three discs of 1.9, 2.8 and 3.7 times the size, each fainter than the one inside it; where
      // they overlap, the glow grows toward the middle.
      for (int j = 1; j <= 3; ++j) {
        p.disc(at, size * (1 + 0.9f * static_cast<float>(j)), scaled(colour, 0.22f / static_cast<float>(j)));
      }
      p.disc(at, 0.6f * size, colour);
      return p.disc(at, 0.3f * size, white);
    }
    case Shape::twinkle: {
      // Brightness swings between 0.4 and 1, so a twinkle dims but doesn't go out by itself.
      const float k = 0.4f + 0.6f * (0.5f + 0.5f * std::sin(r(0xCCF9476F) * two_pi + 5 * t));
      return diamond(p, at, 0.6f * s, s, scaled(colour, k));
    }
    case Shape::note: {
      // Sways the top of the stem and the flag with it, while the foot stays on the note's head.
      const float w = std::sin(r(0x52E511DA) * two_pi + 1.2f * t);
      p.disc(at, 1.8f * s, scaled(colour, 0.15f));
      p.disc(at, 0.5f * s, colour);
      const float stem = x + 0.45f * s + 0.15f * s * w;
      p.line({x + 0.45f * s, y}, {stem, y - 1.6f * s}, {std::max(0.2f * s, 1.0f), colour});
      return p.polygon({{stem, y - 1.6f * s}, {stem + 0.85f * s, y - 1.1f * s}, {stem, y - 1.05f * s}},
                       colour);
    }
  }
}

bool is_fixed_area(gui::Id id) {
  return id == gui::Id("overlay") || id == gui::Id("toasts");
}

}  // namespace

// A decorated skin stands for itself. A custom theme has no decorations of its own, but borrows
// those of the parade when a saved theme with that effect has exactly the colours now in use; the
// match goes by colours, not by which theme was picked.
std::optional<Skin> effects_skin(const App& app) {
  const config::Settings& settings = app.settings;
  if (!settings.skins.fx || draws_lightly(app)) return std::nullopt;
  const Skin skin = effective_skin(settings, app.host);
  if (skin::is_decorated(skin)) return skin;
  if (skin != Skin::custom) return std::nullopt;
  const bool parade = std::ranges::any_of(settings.skins.my_themes, [&](const config::MyTheme& theme) {
    return theme.fx == "parade" && theme.colours == settings.skins.theme_custom;
  });
  return parade ? std::optional(Skin::parade) : std::nullopt;
}

// Adds sparkles first, then drops the expired ones, then enforces the limit, so what is left is
// ready to draw. Movement adds at most one sparkle per call, however far the pointer jumped, and
// the first call always adds one.
void follow_pointer(SkinTrail& trail, Vec2 pointer, bool over_control, bool clicked, double t) {
  const float reach = over_control ? 5.0f : 11.0f;
  if (!trail.spawned_at || (pointer - *trail.spawned_at).length() > reach) {
    trail.spawned_at = pointer;
    // The running number seeds the hashes, so each sparkle differs from the last yet looks the
    // same in every frame of its life.
    const std::uint32_t u = trail.spawned++;
    trail.sparkles.push_back({.start = pointer + Vec2{8, 12},
                              .velocity = {(hash(u, 0x85EBCA6B) - 0.5f) * 16, -8 - 16 * hash(u, 0x0BD794D6)},
                              .birth = t,
                              .seed = u});
  }
  if (clicked) {
    // Each sparkle of the ring its own angle, speed and piece.
    for (int m = 0; m < 10; ++m) {
      const std::uint32_t u = trail.spawned++;
      // Ten steps of 36 degrees, each shifted by up to one radian, so that the ring looks uneven.
      const float angle = hash(u, 0x91C35F41) + static_cast<float>(m) / 10 * two_pi;
      const float speed = 45 + 45 * hash(u, 0x17AF29AC);
      trail.sparkles.push_back({.start = pointer,
                                .velocity = Vec2{std::cos(angle), std::sin(angle)} * speed,
                                .birth = t,
                                .seed = u});
    }
  }
  // The drawing relies on this: with every age below the lifetime, size and opacity stay above
  // zero.
  std::erase_if(trail.sparkles, [t](const Sparkle& sparkle) { return t - sparkle.birth >= sparkle_life; });
  if (trail.sparkles.size() > most_sparkles) {
    // New sparkles are added at the back, so the oldest go: of 95 the first 5 are erased.
    trail.sparkles.erase(trail.sparkles.begin(), trail.sparkles.end() - most_sparkles);
  }
}

// Mixes index and salt into a number from 0 up to but not including 1. The same pair always gives
// the same result, which is what keeps a particle from jumping between frames. The products wrap
// around, as unsigned arithmetic allows.
float hash(std::uint32_t i, std::uint32_t salt) {
  std::uint32_t x = (i * 0x9E3779B1u) ^ salt;
  x ^= x >> 15;
  x *= 0x2C1B3C6Du;
  x ^= x >> 12;
  x *= 0x297A2D39u;
  x ^= x >> 15;
  // The low 24 bits over 2 to the 24th: a float holds these exactly, so the result can't round up
  // to 1.
  return static_cast<float>(x & 0xFFFFFF) / 16777216.0f;
}

void draw_fx(const gui::Painter& painter, gui::Rect rect, double time, Skin skin) {
  const Particles* row = particles_of(skin);
  if (!row) return;
  const gui::Painter clipped = painter.clipped(rect);
  const auto t = static_cast<float>(time);
  for (int i = 0; i < row->count; ++i) particle(clipped, *row, static_cast<std::uint32_t>(i), rect, t);
}

void draw_window_ornaments(gui::Context& ctx, Skin skin, double time) {
  const auto t = static_cast<float>(time);
  // The floating windows, and the overlay, which stands in front of them.
  std::vector<gui::VisibleLayer> windows = ctx.visible_layers(gui::Order::middle);
  std::erase_if(windows, [](const gui::VisibleLayer& window) { return is_fixed_area(window.layer.id); });
  for (const gui::VisibleLayer& window : ctx.visible_layers(gui::Order::foreground)) {
    if (window.layer.id == gui::Id("overlay")) windows.push_back(window);
  }
  for (const gui::VisibleLayer& window : windows) {
    const gui::Rect rect = window.rect;
    // Checked before anything is drawn: small windows get no ornaments, which would crowd their
    // content.
    if (rect.width() < 220 || rect.height() < 130) continue;
    const gui::Painter painter = ctx.painter(window.layer).with_clip(rect.shrink(2));
    // Ornaments grow with the shorter side: 400 × 300 gives 22.5, and from 320 on it stays at 24.
    const float s = std::clamp(0.075f * std::min(rect.width(), rect.height()), 9.0f, 24.0f);
    // A phase taken from the window's id, so that windows don't bob in step. The remainder keeps
    // it small enough for the sine to stay precise.
    const auto k = static_cast<float>(window.layer.id.value() % 97);
    const Vec2 emblem{rect.right() - 2.4f * s, rect.bottom() - 2.3f * s - 2.5f * std::sin(1.3f * t + k)};
    draw_emblem(painter, skin, emblem, s, 0.32f, time);
    // In units of the emblem's size: two smaller pieces to the left of it and a little lower.
    constexpr std::array<Vec2, 2> offsets = {{{-3.6f, 0.9f}, {-5, 1.6f}}};
    constexpr std::array<float, 2> sizes = {0.42f, 0.3f};
    for (std::size_t j = 0; j < 2; ++j) {
      const float bob = 3 * std::sin(0.9f * t + k + 2 * static_cast<float>(j));
      draw_scene(painter, skin, emblem + offsets[j] * s + Vec2{0, bob}, sizes[j] * s, 0.3f, time,
                 static_cast<std::uint32_t>(k) + static_cast<std::uint32_t>(j));
    }
  }
  ctx.request_repaint(ornament_repaint);
}

void draw_pointer_companion(gui::Context& ctx, Skin skin, double time) {
  const auto pointer = ctx.input().pointer.pos;
  const gui::Cursor cursor = ctx.cursor();
  // Leaves before the trail is touched, so no sparkles are added while text is being selected or
  // the pointer is hidden.
  if (!pointer || cursor == gui::Cursor::hidden || cursor == gui::Cursor::text) return;
  // Any cursor shape other than the plain arrow counts as being over a control.
  const bool over_control = cursor != gui::Cursor::arrow;
  const bool pressed = ctx.input().pointer.primary.down;
  const bool clicked = ctx.input().pointer.primary.pressed;

  SkinTrail& trail = kept::skin_trail.at(ctx);
  follow_pointer(trail, *pointer, over_control, clicked, time);

  const gui::Painter painter = ctx.painter({gui::Order::top, "skin-pointer"});
  for (const Sparkle& sparkle : trail.sparkles) {
    // Place, size and opacity come from the age alone, not from the last frame, so the motion
    // doesn't depend on the frame rate. Halfway through its life a sparkle has size 3.2 and
    // opacity 0.425.
    const auto age = static_cast<float>(time - sparkle.birth);
    const float life = static_cast<float>(sparkle_life);
    draw_scene(painter, skin, sparkle.start + sparkle.velocity * age, 4 * (1 - 0.4f * age / life),
               0.85f * (1 - age / life), time, sparkle.seed);
  }
  // Living sparkles need every frame; once the last is gone, the slower repaint of the ornaments
  // is enough.
  if (!trail.sparkles.empty()) ctx.request_repaint();

  float size = over_control ? 8.5f : 6.5f;
  if (pressed) size *= 0.85f;
  const Vec2 at = *pointer + Vec2{20, 24};
  if (over_control) {
    // Drawn before the emblem so that it glows behind it, pulsing between 1.9 and 2.2 times its
    // size. A skin without a row simply has no halo.
    const auto halo = std::ranges::find(pointer_halos, skin, &Halo::skin);
    const float pulse = 0.5f + 0.5f * std::sin(6 * static_cast<float>(time));
    if (halo != std::end(pointer_halos)) painter.disc(at, (1.9f + 0.3f * pulse) * size, halo->colour);
  }
  draw_emblem(painter, skin, at, size, 1, time);
}

}  // namespace zov::player::ui::skinfx

namespace zov::player::ui::skinfx {

void decorate_stage(gui::Context& ctx, const gui::Painter& painter, gui::Rect rect, const App& app) {
  const auto skin = effects_skin(app);
  if (!skin) return;
  // Asked for only once a skin is known, so a stage without decorations causes no repaints from
  // here.
  ctx.request_repaint(particle_repaint);
  draw_fx(painter, rect, ctx.time(), *skin);
}

void decorate_windows(gui::Context& ctx, const App& app) {
  const auto skin = effects_skin(app);
  // The trail is kept as it was, so that it goes on from where it stood when the decorations come back.
  if (!skin) return;
  draw_window_ornaments(ctx, *skin, ctx.time());
  draw_pointer_companion(ctx, *skin, ctx.time());
}

}  // namespace zov::player::ui::skinfx
