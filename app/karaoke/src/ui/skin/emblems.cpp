/*
 * Paints a skin's emblem or one small scene item around a centre point, with y growing downwards.
 * The two entry points clamp the opacity, then choose a painter by skin, and the painters scale
 * their shapes by the size they are given. Colours are made by seen, which turns opacity and a
 * factor into alpha. Nothing is kept between calls: movement comes from the time passed in and
 * variety from the seed, so equal arguments give the same picture. Later shapes cover earlier
 * ones, so the drawing order matters.
 */
#include "ui/skin/emblems.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "ui/style/style.h"

namespace zov::player::ui {
namespace {

using config::Skin;
using gui::Color;
using gui::Painter;
using gui::Vec2;

constexpr float pi = std::numbers::pi_v<float>;

// Floor rather than truncation keeps negative values in range too: 2.75 and -0.25 both give 0.75.
// The subtraction is done in double, so a large time does not lose its fraction before it is
// narrowed.
float fraction(double value) {
  return static_cast<float>(value - std::floor(value));
}

// Keeps scaled strokes from getting thinner than 1: at size 5 a width of 0.15 * 5 = 0.75 becomes
// 1.
float wide(float width) {
  return std::max(width, 1.0f);
}

void fill(const Painter& p, std::initializer_list<Vec2> points, Color colour) {
  p.polygon(points, colour);
}

void microphone(const Painter& p, Vec2 c, float s, float a) {
  const Color blue = seen(0x50AAFF, a);
  // Half of the head's width, which makes its ends round: at size 20 the head is 14 by 22 and the
  // radius 7.
  const float radius = std::clamp(std::round(0.35f * s), 1.0f, 255.0f);
  p.fill(gui::Rect::centered({c.x, c.y - 0.3f * s}, {0.7f * s, 1.1f * s}), radius, blue);
  std::array<Vec2, 13> cradle;
  for (std::size_t k = 0; k < cradle.size(); ++k) {
    // The 13 points run from pi down to 0 in steps of 15 degrees. A positive sine lies below the
    // centre, so k = 6 is the lowest point, at -0.05 + 0.62 = 0.57 of the size, just where the
    // stem starts.
    const float angle = pi - static_cast<float>(k) * pi / 12;  // from the left end through the bottom
    cradle[k] = {c.x + 0.72f * s * std::cos(angle), c.y - 0.05f * s + 0.62f * s * std::sin(angle)};
  }
  const gui::Stroke stroke{wide(0.15f * s), blue};
  p.polyline(cradle, stroke);
  p.line({c.x, c.y + 0.57f * s}, {c.x, c.y + 0.95f * s}, stroke);
  p.line({c.x - 0.35f * s, c.y + 0.95f * s}, {c.x + 0.35f * s, c.y + 0.95f * s}, stroke);
  p.disc({c.x - 0.1f * s, c.y - 0.5f * s}, 0.1f * s, seen(0xFFFFFF, a, 0.8f));
}

std::array<Vec2, 6> hexagon(Vec2 c, float radius) {
  std::array<Vec2, 6> corners;
  for (std::size_t k = 0; k < corners.size(); ++k) {
    // Starting at 30 degrees puts corners straight above and below the centre and makes the left
    // and right sides vertical.
    const float angle = (30.0f + 60.0f * static_cast<float>(k)) * pi / 180;
    corners[k] = {c.x + radius * std::cos(angle), c.y + radius * std::sin(angle)};
  }
  return corners;
}

void hexagons(const Painter& p, Vec2 c, float s, float a) {
  const Color white = seen(0xEBEBF5, a);
  const auto outer = hexagon(c, 0.95f * s);
  // A polyline does not join its ends, so the first corner is repeated as the seventh point to
  // draw the sixth side.
  std::array<Vec2, 7> closed;
  std::copy(outer.begin(), outer.end(), closed.begin());
  closed[6] = outer[0];
  p.polyline(closed, {wide(0.16f * s), white});
  p.polygon(hexagon(c, 0.42f * s), white);
}

void sun(const Painter& p, Vec2 c, float s, float a, double t) {
  const Color gold = seen(0xFFBE28, a);
  for (int k = 0; k < 8; ++k) {
    // Eight rays 45 degrees apart turn at 0.3 radians a second, a full turn in about 21 seconds.
    // They start at 0.68 of the size, which leaves a gap around the disc of 0.48.
    const float angle = 0.3f * static_cast<float>(t) + static_cast<float>(k) * pi / 4;
    const Vec2 d{std::cos(angle), std::sin(angle)};
    p.line(c + d * (0.68f * s), c + d * s, {wide(0.14f * s), gold});
  }
  p.disc(c, 0.48f * s, gold);
}

void paint_palette(const Painter& p, Vec2 c, float s, float a) {
  p.disc(c, 0.95f * s, seen(0xD6AA78, a));
  p.disc({c.x - 0.4f * s, c.y - 0.35f * s}, 0.2f * s, seen(0xFF5A5A, a));
  p.disc({c.x + 0.15f * s, c.y - 0.5f * s}, 0.2f * s, seen(0xFFD246, a));
  p.disc({c.x + 0.52f * s, c.y - 0.05f * s}, 0.2f * s, seen(0x5AC878, a));
  p.disc({c.x - 0.5f * s, c.y + 0.25f * s}, 0.2f * s, seen(0x5AA0FF, a));
  p.disc({c.x + 0.15f * s, c.y + 0.5f * s}, 0.22f * s, seen(0x3C3232, a, 0.7f));
}

void diamond(const Painter& p, Vec2 c, float half_width, float half_height, Color colour) {
  fill(p,
       {{c.x, c.y - half_height}, {c.x + half_width, c.y}, {c.x, c.y + half_height}, {c.x - half_width, c.y}},
       colour);
}

void sparkle(const Painter& p, Vec2 c, float s, float a, double t) {
  // Swings between 0.6 and 1 about every 1.6 seconds. It scales the two crossed diamonds only; the
  // white middle and the two coloured dots keep their size.
  const float k = 0.8f + 0.2f * std::sin(4 * static_cast<float>(t));
  const Color gold = seen(0xFFCD46, a);
  diamond(p, c, 0.105f * s * k, s * k, gold);
  diamond(p, c, 0.35f * s * k, 0.3f * s * k, gold);
  p.disc(c, 0.22f * s, seen(0xFFFFFF, a));
  p.disc({c.x + 0.85f * s, c.y - 0.7f * s}, 0.12f * s, seen(0xFF5FA2, a));
  p.disc({c.x - 0.8f * s, c.y + 0.75f * s}, 0.12f * s, seen(0x5ED4FF, a));
}

void water_drop(const Painter& p, Vec2 c, float s, float a, double t) {
  const Color blue = seen(0x6ED7FF, a);
  // The triangle's lower corners, 0.64 out, fall just inside the disc drawn next, which is about
  // 0.67 wide on each side at that height, so the outline shows no corners.
  fill(p, {{c.x - 0.64f * s, c.y + 0.1f * s}, {c.x + 0.64f * s, c.y + 0.1f * s}, {c.x, c.y - 1.15f * s}},
       blue);
  p.disc({c.x, c.y + 0.3f * s}, 0.7f * s, blue);
  p.disc({c.x - 0.25f * s, c.y + 0.05f * s}, 0.17f * s, seen(0xFFFFFF, a, 0.9f));
  // One ripple takes 1.25 seconds. It grows from 0.4 to 1.3 of the size while its alpha falls to
  // nothing, so the jump back to the small ring happens when the old one has faded out.
  const float phase = fraction(0.8 * t);
  p.ring({c.x, c.y + 1.15f * s}, s * (0.4f + 0.9f * phase), {1.2f, seen(0x96E6FF, a, 1 - phase)});
}

void snowflake(const Painter& p, Vec2 c, float s, float a, double t) {
  const Color ice = seen(0xEBF6FF, a);
  for (int i = 0; i < 3; ++i) {
    const float angle = static_cast<float>(i) * pi / 3 + 0.4f * static_cast<float>(t);
    const float cx = std::cos(angle);
    const float dy = std::sin(angle);
    p.line({c.x - s * cx, c.y - s * dy}, {c.x + s * cx, c.y + s * dy}, {1.6f, ice});
    for (const float sign : {1.0f, -1.0f}) {
      const Vec2 at{c.x + sign * 0.62f * s * cx, c.y + sign * 0.62f * s * dy};
      // (cx, dy) points along the arm and (-dy, cx) across it. Each twig leaves the arm at 0.62 of
      // the size and ends 0.3 further out and 0.32 to one side; the next line draws its mirror
      // image.
      p.line(at, at + Vec2{sign * 0.3f * cx - 0.32f * dy, sign * 0.3f * dy + 0.32f * cx} * s, {1.2f, ice});
      p.line(at, at + Vec2{sign * 0.3f * cx + 0.32f * dy, sign * 0.3f * dy - 0.32f * cx} * s, {1.2f, ice});
    }
  }
  p.disc(c, 0.2f * s, seen(0xFF5A5A, a));
}

void beating_heart(const Painter& p, Vec2 c, float s, float a, double t) {
  // Cutting off the negative half of the sine makes the heart swell by up to a tenth for half of
  // each 1.26 second cycle and rest for the other half.
  const float beat = 1 + 0.1f * std::max(std::sin(5 * static_cast<float>(t)), 0.0f);
  draw_heart(p, {c.x, c.y - 0.1f * s}, s * beat, seen(0xFF4682, a));
  p.disc({c.x - 0.55f * s, c.y - 0.55f * s}, 0.16f * s, seen(0xFFFFFF, a, 0.7f));
}

void krathong(const Painter& p, Vec2 c, float s, float a, double t) {
  fill(p,
       {{c.x - s, c.y + 0.55f * s},
        {c.x + s, c.y + 0.55f * s},
        {c.x + 0.7f * s, c.y + s},
        {c.x - 0.7f * s, c.y + s}},
       seen(0xD69646, a));
  const Color petal = seen(0xFF96BE, a);
  // Petals stand 0.4 apart and are 0.44 wide at the foot, so neighbours overlap slightly and leave
  // no gaps.
  for (const float o : {-0.8f, -0.4f, 0.0f, 0.4f, 0.8f}) {
    const float x = c.x + o * s;
    fill(p, {{x - 0.22f * s, c.y + 0.55f * s}, {x + 0.22f * s, c.y + 0.55f * s}, {x, c.y}}, petal);
  }
  const float f = 1 + 0.15f * std::sin(7 * static_cast<float>(t));
  // The faint discs lie on top of each other, so the glow grows stronger towards the middle.
  for (const float radius : {0.72f, 0.48f, 0.3f})
    p.disc({c.x, c.y - 0.45f * s}, radius * s * f, seen(0xFF9F3D, a, 0.14f));
  // Only the tip moves with the flicker, from about 0.81 to 1.09 of the size above the centre; the
  // flame's foot stays put.
  fill(p, {{c.x - 0.16f * s, c.y - 0.2f * s}, {c.x + 0.16f * s, c.y - 0.2f * s}, {c.x, c.y - 0.95f * s * f}},
       seen(0xFFDC6E, a));
}

void coin(const Painter& p, Vec2 c, float s, float a) {
  // Drawn first and begun inside the coin's edge, so that the disc covers the upper end.
  p.line({c.x, c.y + 0.9f * s}, {c.x, c.y + 1.7f * s}, {0.22f * s, seen(0xE62828, a)});
  p.disc(c, s, seen(0xFFCC33, a));
  p.ring(c, 0.92f * s, {1.3f, seen(0xC87814, a)});
  fill(p,
       {{c.x - 0.31f * s, c.y - 0.31f * s},
        {c.x + 0.31f * s, c.y - 0.31f * s},
        {c.x + 0.31f * s, c.y + 0.31f * s},
        {c.x - 0.31f * s, c.y + 0.31f * s}},
       seen(0x6E0F14, a));
}

void pumpkin(const Painter& p, Vec2 c, float s, float a, double t) {
  p.disc(c, 1.9f * s, seen(0xFF7A18, a, 0.1f));
  p.disc({c.x - 0.5f * s, c.y}, 0.78f * s, seen(0xD16418, a));
  p.disc({c.x + 0.5f * s, c.y}, 0.78f * s, seen(0xD16418, a));
  p.disc(c, 0.88f * s, seen(0xFF7A18, a));
  fill(p,
       {{c.x - 0.12f * s, c.y - 0.85f * s},
        {c.x + 0.16f * s, c.y - 0.85f * s},
        {c.x + 0.26f * s, c.y - 1.4f * s},
        {c.x - 0.04f * s, c.y - 1.4f * s}},
       seen(0x60AA3C, a));
  // The face stays lit even where the emblem is faint.
  const float glow = 0.8f * (0.5f + 0.5f * std::sin(3 * static_cast<float>(t)));
  // The glow moves between 0 and 0.8. The floor on the fade counts below 0.4: an emblem at opacity
  // 0.1 still has its face at 0.4.
  const Color face = mix_color(Color::hex(0x2D1437), Color::hex(0xFFE164), glow).faded(std::max(a, 0.4f));
  for (const float side : {-1.0f, 1.0f}) {
    fill(p,
         {{c.x + side * 0.55f * s, c.y - 0.1f * s},
          {c.x + side * 0.15f * s, c.y - 0.1f * s},
          {c.x + side * 0.35f * s, c.y - 0.5f * s}},
         face);
  }
  p.polyline({{c.x - 0.52f * s, c.y + 0.2f * s},
              {c.x - 0.3f * s, c.y + 0.52f * s},
              {c.x - 0.1f * s, c.y + 0.28f * s},
              {c.x + 0.1f * s, c.y + 0.52f * s},
              {c.x + 0.3f * s, c.y + 0.28f * s},
              {c.x + 0.52f * s, c.y + 0.2f * s}},
             {wide(0.17f * s), face});
}

void notes(const Painter& p, Vec2 c, float s, float a, double t) {
  // The colour changes every second: pink while the fraction is below a half, blue for the rest of
  // the two-second cycle.
  const Color colour = fraction(0.5 * t) < 0.5f ? seen(0xFF46BE, a) : seen(0x3CD7F5, a);
  p.disc(c, 1.7f * s, seen(0xFF2FB4, a, 0.1f));
  for (const float side : {-1.0f, 1.0f}) {
    const float head = c.x + side * 0.55f * s;
    p.disc({head, c.y + 0.6f * s}, 0.38f * s, colour);
    p.line({head + 0.34f * s, c.y + 0.6f * s}, {head + 0.34f * s, c.y - 0.85f * s},
           {wide(0.16f * s), colour});
  }
  // The bar's left and right edges are the two stems' positions, -0.55 + 0.34 = -0.21 and 0.55 +
  // 0.34 = 0.89, so a change to the heads or stems must be made here too.
  fill(p,
       {{c.x - 0.21f * s, c.y - 0.85f * s},
        {c.x + 0.89f * s, c.y - 0.85f * s},
        {c.x + 0.89f * s, c.y - 0.55f * s},
        {c.x - 0.21f * s, c.y - 0.55f * s}},
       colour);
}

// Wraps the seed round the list, which must not be empty: seed 4 with three colours gives the
// second.
std::uint32_t pick(std::uint32_t seed, std::initializer_list<std::uint32_t> colours) {
  return colours.begin()[seed % colours.size()];
}

}  // namespace

Color seen(std::uint32_t rgb, float opacity, float factor) {
  const float a = std::clamp(opacity, 0.0f, 1.0f);
  // Rounds down twice, first the opacity and then its product with the factor: 0.5 gives 127, and
  // a factor of 0.7 then gives 88. With both inputs clamped, alpha stays within 0 to 255.
  const int alpha =
      static_cast<int>(static_cast<float>(static_cast<int>(a * 255)) * std::clamp(factor, 0.0f, 1.0f));
  return Color::rgba(static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
                     static_cast<int>(rgb & 0xFF), alpha);
}

// Two discs make the lobes and a triangle the lower part. The point lies between the lobes, not at
// the middle of the height: the shape reaches 0.85 h above it and 1.05 h below.
void draw_heart(const Painter& painter, Vec2 point, float h, Color colour) {
  painter.disc({point.x - 0.5f * h, point.y - 0.3f * h}, 0.55f * h, colour);
  painter.disc({point.x + 0.5f * h, point.y - 0.3f * h}, 0.55f * h, colour);
  painter.polygon({{point.x - 1.03f * h, point.y - 0.1f * h},
                   {point.x + 1.03f * h, point.y - 0.1f * h},
                   {point.x, point.y + 1.05f * h}},
                  colour);
}

void draw_emblem(const Painter& painter, Skin skin, Vec2 centre, float size, float opacity, double time) {
  const float a = std::clamp(opacity, 0.0f, 1.0f);
  // There is no default case, so a skin without a line here paints nothing.
  switch (skin) {
    case Skin::classic: return microphone(painter, centre, size, a);
    case Skin::modern: return hexagons(painter, centre, size, a);
    case Skin::light: return sun(painter, centre, size, a, time);
    case Skin::custom: return paint_palette(painter, centre, size, a);
    case Skin::new_year: return sparkle(painter, centre, size, a, time);
    case Skin::songkran: return water_drop(painter, centre, size, a, time);
    case Skin::christmas: return snowflake(painter, centre, size, a, time);
    case Skin::valentine: return beating_heart(painter, centre, size, a, time);
    case Skin::loy_krathong: return krathong(painter, centre, size, a, time);
    case Skin::chinese_new_year: return coin(painter, centre, size, a);
    case Skin::halloween: return pumpkin(painter, centre, size, a, time);
    case Skin::parade: return notes(painter, centre, size, a, time);
  }
}

void draw_scene(const Painter& p, Skin skin, Vec2 c, float s, float opacity, double time, std::uint32_t n) {
  const float a = std::clamp(opacity, 0.0f, 1.0f);
  const auto t = static_cast<float>(time);
  switch (skin) {
    case Skin::new_year: {
      // The seed shifts the angle, so items drawn at the same moment are not all turned alike.
      const float turn = t + static_cast<float>(n);
      std::array<Vec2, 4> corners;
      for (std::size_t k = 0; k < corners.size(); ++k) {
        const float angle = turn + static_cast<float>(k) * pi / 2;
        corners[k] = c + Vec2{std::cos(angle), std::sin(angle)} * (1.1f * s);
      }
      return p.polygon(corners, seen(pick(n, {0xFFC83D, 0xFF5FA2, 0x5ED4FF}), a));
    }
    case Skin::songkran: {
      const Color blue = seen(0x82DCFF, a);
      fill(p, {{c.x - 0.45f * s, c.y}, {c.x + 0.45f * s, c.y}, {c.x, c.y - 1.1f * s}}, blue);
      return p.disc({c.x, c.y + 0.1f * s}, 0.5f * s, blue);
    }
    case Skin::christmas:
      p.disc(c, 1.4f * s, seen(0xFFFFFF, a, 0.2f));
      return p.disc(c, 0.7f * s, seen(0xFFFFFF, a));
    case Skin::valentine: return draw_heart(p, c, 0.8f * s, seen(0xFF64A0, a));
    case Skin::loy_krathong:
      p.disc(c, 1.8f * s, seen(0xFF9F3D, a, 0.2f));
      return p.disc(c, 0.7f * s, seen(0xFFD778, a));
    case Skin::chinese_new_year: {
      // Stays between 0.4 and 1, so the item dims but never vanishes by twinkling; the seed sets
      // where in the cycle it starts.
      const float twinkle = 0.4f + 0.6f * (0.5f + 0.5f * std::sin(static_cast<float>(n) + 6 * t));
      return diamond(p, c, 0.6f * s, s, seen(0xFFCC33, a, twinkle));
    }
    case Skin::halloween: {
      // Odd seeds give a glowing dot, even ones a winged shape.
      if (n % 2 == 1) {
        p.disc(c, 1.6f * s, seen(0xFF7A18, a, 0.2f));
        return p.disc(c, 0.7f * s, seen(0xFFA63D, a));
      }
      const Color purple = seen(0xBE78FF, a);
      // Beats a little over twice a second. The wing tips go from 1.2 of the size above the
      // centre, at w = 1, to 0.2 below it, at w = -1.
      const float w = std::sin(static_cast<float>(n) + 14 * t);
      p.disc(c, 0.45f * s, purple);
      for (const float side : {-1.0f, 1.0f}) {
        fill(p,
             {{c.x + side * 0.2f * s, c.y - 0.2f * s},
              {c.x + side * 1.9f * s, c.y - (0.5f + 0.7f * w) * s},
              {c.x + side * 1.1f * s, c.y + 0.45f * s}},
             purple);
      }
      return;
    }
    case Skin::parade: {
      const Color colour = seen(pick(n, {0xFF46BE, 0x3CD7F5, 0xFFD75A}), a);
      // Shape goes by the seed modulo 2 and colour by modulo 3, so six seeds in a row give every
      // pairing of the two.
      if (n % 2 == 0) {
        p.disc(c, 0.5f * s, colour);
        p.line({c.x + 0.45f * s, c.y}, {c.x + 0.45f * s, c.y - 1.6f * s}, {wide(0.22f * s), colour});
        return fill(p,
                    {{c.x + 0.45f * s, c.y - 1.6f * s},
                     {c.x + 1.3f * s, c.y - 1.1f * s},
                     {c.x + 0.45f * s, c.y - 1.05f * s}},
                    colour);
      }
      diamond(p, c, 0.35f * s, 1.1f * s, colour);
      return diamond(p, c, 1.1f * s, 0.35f * s, colour);
    }
    default: return;
  }
}

}  // namespace zov::player::ui
