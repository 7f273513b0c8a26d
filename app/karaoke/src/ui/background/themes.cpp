// Thai in this file is data: the themes' names, which the caller translates.
#include "ui/background/themes.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

#include "zov_gui/color.h"
#include "zov_gui/mesh.h"

namespace zov::player::ui::background {
namespace {

using gui::Vec2;
constexpr float pi = std::numbers::pi_v<float>;
constexpr float tau = 2 * pi;
// Corners on the rim of a soft dot.
constexpr int dot_rim = 28;

// A repeatable fraction in [0, 1) for item `i` and property `k`.
float rnd(std::uint32_t k, std::uint32_t i) {
  // Unsigned arithmetic wraps by definition, so the same pair gives the same value in each frame,
  // and items keep their place without stored state. The result uses the low 24 bits, which a
  // float holds exactly, so the division cannot round up to 1.
  std::uint32_t x = i * 2654435761u ^ k * 2246822507u;
  x ^= x >> 15;
  x *= 739982445u;
  x ^= x >> 12;
  x *= 695872825u;
  x ^= x >> 15;
  return static_cast<float>(x & 16777215u) / 16777216.0f;
}

float frac(float x) {
  // `fmod` keeps the sign of its input: -0.25 stays -0.25 and becomes 0.75 below.
  const float f = std::fmod(x, 1.0f);
  return f < 0 ? f + 1 : f;
}

gui::Color hsv(float h, float s, float v, float a = 1) {
  return hsv_to_rgb(h, s, v, a);
}

// Everything a theme draws with, for one frame.
struct Canvas {
  // A reference, so a canvas must not outlive the painter it was built with. `M` is the longer
  // side of the area and `cx`, `cy` its centre; sizes given as shares of `M` grow with the window.
  const gui::Painter& p;
  float L, Tp, R, B, w, h, M, cx, cy;
  float H;  // hue
  float T;  // the animation clock
  float k;  // the kick

  void dot(float x, float y, float radius, gui::Color c) const { soft_dot(p, {x, y}, radius, c); }
  void disc(float x, float y, float radius, gui::Color c) const { p.disc({x, y}, radius, c); }
  void ring(float x, float y, float radius, float width, gui::Color c) const {
    p.ring({x, y}, radius, {width, c});
  }
  void segment(Vec2 a, Vec2 b, float width, gui::Color c) const { p.line(a, b, {width, c}); }
  void quad(Vec2 a, gui::Color ca, Vec2 b, gui::Color cb, Vec2 c, gui::Color cc, Vec2 d,
            gui::Color cd) const {
    gui::Mesh mesh;
    mesh.add_quad({a, ca}, {b, cb}, {c, cc}, {d, cd});
    p.mesh(std::move(mesh));
  }
  void rect(float x0, float y0, float x1, float y1, gui::Color c) const {
    gui::Mesh mesh;
    mesh.add_rect({{x0, y0}, {x1, y1}}, c);
    p.mesh(std::move(mesh));
  }
};

// Six wide soft spots drift on slow sines, each with a pace and phase of its own. Their centres
// stay between 12% and 88% of the width and between 20% and 80% of the height.
void aurora(const Canvas& c) {
  for (std::uint32_t i = 0; i < 6; ++i) {
    const float x =
        c.L + c.w * (0.5f + 0.38f * std::sin((0.05f + 0.05f * rnd(1, i)) * c.T + tau * rnd(2, i)));
    const float y =
        c.Tp + c.h * (0.5f + 0.3f * std::cos((0.04f + 0.05f * rnd(3, i)) * c.T + tau * rnd(4, i)));
    c.dot(x, y, c.M * (0.32f + 0.2f * rnd(6, i)), hsv(c.H + 0.26f * (rnd(5, i) - 0.5f), 0.75f, 0.95f, 0.3f));
  }
}

void concert_beams(const Canvas& c) {
  c.dot(c.cx, c.B, 0.55f * c.w, hsv(c.H, 0.7f, 0.9f, 0.16f + 0.12f * c.k));
  for (std::uint32_t i = 0; i < 6; ++i) {
    // The tops stand in the middle of six equal columns: at a width of 600 they are at 50, 150 and
    // so on to 550.
    const float xt = c.L + (i + 0.5f) * c.w / 6;
    const float sway = 0.35f * std::sin(tau * rnd(2, i) + (0.25f + 0.25f * rnd(1, i)) * c.T);
    const float xb = xt + sway * c.w / 2;
    const float hb = (0.05f + 0.03f * rnd(3, i)) * c.w;
    const float hue = c.H + 0.2f * (rnd(4, i) - 0.5f);
    const float a = (0.2f + 0.18f * c.k) * (0.7f + 0.3f * std::sin(tau * rnd(5, i) + 1.3f * c.T));
    const gui::Color lit = hsv(hue, 0.6f, 1, a);
    const gui::Color gone = hsv(hue, 0.6f, 1, 0);
    // Ten pixels wide at the top and `2 * hb` at the bottom, with the same hue at zero alpha
    // there, so the beam fades without shifting in colour.
    c.quad({xt - 5, c.Tp}, lit, {xt + 5, c.Tp}, lit, {xb + hb, c.B}, gone, {xb - hb, c.B}, gone);
  }
}

void level_bars(const Canvas& c) {
  const float u = c.w / 56;
  for (std::uint32_t i = 0; i < 56; ++i) {
    // The added 0.12 keeps a bar from vanishing. Without a kick the level reaches 1 at most, a
    // full kick raises that to 1.35, and the next step cuts it at 1.3, which is about 55% of the
    // height.
    const float level = ((0.55f + 0.45f * std::abs(std::sin(0.35f * i + 0.7f * c.T))) * 0.88f *
                             (0.5f + 0.5f * std::sin(tau * rnd(2, i) + (0.9f + 1.6f * rnd(1, i)) * c.T)) +
                         0.12f) *
                        (1 + 0.35f * c.k);
    const float top = c.B - std::min(level, 1.3f) * 0.42f * c.h;
    // A bar fills the middle 70% of its slot, which leaves the gaps between neighbours.
    const float x0 = c.L + i * u + 0.15f * u;
    const float x1 = c.L + i * u + 0.85f * u;
    const float hue = c.H + 0.25f * i / 56;
    const gui::Color high = hsv(hue, 0.7f, 1, 0.42f);
    const gui::Color low = hsv(hue, 0.8f, 0.8f, 0.05f);
    c.quad({x0, top}, high, {x1, top}, high, {x1, c.B}, low, {x0, c.B}, low);
  }
}

void stars(const Canvas& c) {
  c.dot(c.cx, c.B, 0.6f * c.w, hsv(c.H + 0.05f, 0.6f, 0.8f, 0.14f));
  const float z = std::max(c.w / 1600, 0.6f);
  for (std::uint32_t i = 0; i < 150; ++i) {
    // One value sets speed, size and brightness together, so the quicker stars are also larger and
    // brighter and look nearer.
    const float pace = 0.3f + 0.7f * rnd(1, i);
    const float x = c.L + c.w * frac(0.004f * c.T * pace + rnd(2, i));
    const float y = c.Tp + c.h * rnd(3, i);
    const float tw = 0.5f + 0.5f * std::sin(tau * rnd(5, i) + (0.8f + 2 * rnd(4, i)) * c.T);
    const float radius = (0.8f + 2.2f * pace * rnd(6, i)) * z;
    c.disc(x, y, radius, hsv(c.H + 0.1f * rnd(7, i), 0.25f, 1, 0.25f + 0.55f * tw * pace));
    // About one star in ten gets a halo.
    if (rnd(8, i) > 0.9f) c.dot(x, y, 6 * radius, hsv(c.H, 0.4f, 1, 0.25f * tw));
  }
}

void colour_waves(const Canvas& c) {
  // The 73 columns make 72 strips, so the last column lands at exactly 1 and the wave meets the
  // right edge. The divisor 72 below has to follow if this changes.
  constexpr int columns = 73;
  for (int j = 0; j < 4; ++j) {
    const float yb = c.B - (0.1f + 0.09f * j) * c.h;
    const float A = (0.045f + 0.012f * j) * c.h;
    const float f = 1.2f + 0.4f * j;
    // Odd layers run the other way from even ones.
    const float d = (0.35f + 0.12f * j) * c.T * (j % 2 ? -1.0f : 1.0f);
    const gui::Color top = hsv(c.H + 0.05f * j, 0.7f, 1, 0.3f - 0.04f * j);
    const gui::Color foot = hsv(c.H + 0.05f * j, 0.8f, 0.7f).with_alpha(10);
    gui::Mesh mesh;
    mesh.vertices.reserve(2 * columns);
    mesh.indices.reserve(6 * (columns - 1));
    for (int i = 0; i < columns; ++i) {
      const float X = i / 72.0f;
      const float y = yb + A * (std::sin(tau * f * X + d) + 0.5f * std::sin(tau * 2.7f * X + 0.5f * c.T + j));
      // Vertices come in pairs, the crest at an even index and the foot below it at the next odd
      // one; the triangles below count on this order.
      mesh.add_vertex({c.L + X * c.w, y}, top);
      mesh.add_vertex({c.L + X * c.w, c.B}, foot);
    }
    for (std::uint32_t i = 0; i + 1 < columns; ++i) {
      mesh.add_triangle(2 * i, 2 * i + 1, 2 * i + 2);
      mesh.add_triangle(2 * i + 1, 2 * i + 3, 2 * i + 2);
    }
    c.p.mesh(std::move(mesh));
  }
}

void cyber_grid(const Canvas& c) {
  const float y0 = c.Tp + 0.52f * c.h;
  const float lw = std::max(c.w / 1400, 1.0f);
  c.dot(c.cx, y0, 0.3f * c.w, hsv(c.H + 0.12f, 0.8f, 1, 0.3f + 0.12f * c.k));
  // The 29 lines fan out from one point on the horizon. The outermost end about five widths from
  // the centre, far outside the area, and rely on the clipping in `paint_theme`.
  for (int m = -14; m <= 14; ++m)
    c.segment({c.cx, y0}, {c.cx + 0.36f * m * c.w, c.B}, lw, hsv(c.H, 0.7f, 1, 0.2f));
  for (int l = 0; l < 12; ++l) {
    const float p = frac((l + 0.35f * c.T) / 12);
    // Squaring crowds the lines towards the horizon as distance would: a line halfway through its
    // run is only a quarter of the way down.
    const float y = y0 + (c.B - y0) * p * p;
    c.segment({c.L, y}, {c.R, y}, lw, hsv(c.H, 0.7f, 1, 0.1f + 0.25f * p));
  }
  c.segment({c.L, y0}, {c.R, y0}, lw, hsv(c.H, 0.7f, 1, 0.35f));
}

void bubbles(const Canvas& c) {
  for (std::uint32_t i = 0; i < 26; ++i) {
    const float p = frac(rnd(2, i) + (0.012f + 0.03f * rnd(1, i)) * c.T);
    // The run starts a tenth of the height below the area and ends a tenth above it.
    const float y = c.B + 0.1f * c.h - 1.2f * c.h * p;
    const float x = c.L + c.w * (rnd(3, i) + 0.03f * std::sin(tau * rnd(4, i) + 0.3f * c.T));
    // The alpha follows half a sine over the run and is zero at both ends, so the jump back to the
    // start does not show.
    c.dot(x, y, (0.025f + 0.07f * rnd(5, i)) * c.M,
          hsv(c.H + 0.3f * (rnd(6, i) - 0.5f), 0.6f, 1, 0.3f * std::sin(pi * p)));
  }
}

void disco_ball(const Canvas& c) {
  const float yc = c.Tp + 0.4f * c.h;
  c.dot(c.cx, yc, 0.3f * c.M, hsv(c.H, 0.5f, 1, 0.16f + 0.14f * c.k));
  for (std::uint32_t i = 0; i < 60; ++i) {
    // Neighbouring spots circle in opposite directions.
    const float turn = (0.1f + 0.14f * rnd(2, i)) * c.T * (i % 2 ? -1.0f : 1.0f);
    const float phi = tau * rnd(1, i) + turn;
    const float orbit = (0.08f + 0.62f * rnd(3, i)) * c.M;
    const float x = c.cx + orbit * std::cos(phi);
    // Less height than width turns the circles into ellipses, as if seen at a slant.
    const float y = yc + 0.62f * orbit * std::sin(phi);
    // Spots with a centre more than 40 pixels outside the area are left out before their meshes
    // are built.
    if (x < c.L - 40 || x > c.R + 40 || y < c.Tp - 40 || y > c.B + 40) continue;
    const float tw = 0.5f + 0.5f * std::sin(tau * rnd(5, i) + (1.2f + 2 * rnd(4, i)) * c.T);
    const float hue = c.H + 0.7f * (rnd(7, i) - 0.5f);
    const float size = (0.006f + 0.014f * rnd(6, i)) * c.M;
    c.dot(x, y, 4.5f * size, hsv(hue, 0.7f, 1, (0.28f + 0.2f * c.k) * tw));
    c.disc(x, y, 0.55f * size, hsv(hue, 0.3f, 1, 0.55f * tw));
  }
}

void spotlights(const Canvas& c) {
  const float a = 0.26f + 0.12f * c.k;
  const float bw = 0.075f * c.w;
  const float yf = c.Tp + 0.9f * c.h;
  const float theta = 0.22f * c.T;
  // The beams cross: the lamp on the left lights the right half's floor and the other way round.
  // The offset of 2 in the second sine keeps them from swinging in step.
  const struct {
    float top, floor, hue;
  } beams[] = {
      {c.cx - 0.42f * c.w, c.cx + 0.2f * c.w + 0.25f * c.w * std::sin(theta), c.H},
      {c.cx + 0.42f * c.w, c.cx - 0.2f * c.w + 0.25f * c.w * std::sin(theta + 2), c.H + 0.1f},
  };
  for (const auto& beam : beams) {
    const gui::Color top = hsv(beam.hue, 0.35f, 1, a);
    const gui::Color floor = hsv(beam.hue, 0.5f, 1, 0.25f * a);
    c.quad({beam.top - 6, c.Tp}, top, {beam.top + 6, c.Tp}, top, {beam.floor + bw, yf}, floor,
           {beam.floor - bw, yf}, floor);
    c.dot(beam.floor, yf, 0.135f * c.w, hsv(beam.hue, 0.45f, 1, 0.35f + 0.15f * c.k));
  }
}

void ripples(const Canvas& c) {
  const float rw = std::max(c.M / 700, 1.2f);
  for (std::uint32_t i = 0; i < 6; ++i) {
    const float x = c.L + c.w * (0.1f + 0.8f * rnd(1, i));
    const float y = c.Tp + c.h * (0.15f + 0.7f * rnd(2, i));
    const float hue = c.H + 0.2f * (rnd(3, i) - 0.5f);
    const float reach = 0.22f + 0.2f * rnd(5, i);
    for (int m = 0; m < 3; ++m) {
      // Three rings share a centre and follow each other 0.14 of a run apart.
      const float p = frac(rnd(4, i) + 0.1f * c.T + 0.14f * m);
      // The ring thins out with the square of what is left of its run: alpha 0.5 at the centre,
      // 0.125 halfway and 0 at full size, where it starts again.
      c.ring(x, y, p * c.M * reach * (1 + 0.05f * c.k), rw,
             hsv(hue, 0.65f, 1, std::min(0.5f * (1 - p) * (1 - p), 1.0f)));
    }
    c.dot(x, y, 0.03f * c.M, hsv(hue, 0.5f, 1, 0.22f));
  }
}

void wave_lines(const Canvas& c) {
  const float lw = std::max(c.M / 600, 1.5f);
  // The size 97, the loop below and the divisor 96 belong together: they put the last point
  // exactly on the right edge.
  std::array<Vec2, 97> points{};
  for (std::uint32_t j = 0; j < 5; ++j) {
    const float A = (0.07f + 0.05f * rnd(1, j)) * c.h * (1 + 1.6f * c.k);
    const float f = 1.2f + 1.6f * rnd(2, j);
    const float v = 0.5f + 0.7f * rnd(3, j);
    const float y0 = c.Tp + (0.3f + 0.1f * j) * c.h;
    const float hue = c.H + 0.05f * (static_cast<float>(j) - 2);
    for (int q = 0; q < 97; ++q) {
      const float x = q / 96.0f;
      // The half sine over the width holds both ends of the line at `y0` and leaves the full swing
      // to the middle.
      points[q] = {c.L + x * c.w, y0 + std::sin(pi * x) * A *
                                           (std::sin(tau * f * x + v * c.T) +
                                            0.45f * std::sin(tau * 2.7f * f * x - 1.3f * v * c.T))};
    }
    // The wide faint stroke goes first, as a glow under the thin bright one.
    c.p.polyline(points, {5 * lw, hsv(hue, 0.7f, 1, 0.07f + 0.05f * c.k)});
    c.p.polyline(points, {lw, hsv(hue, 0.55f, 1, 0.55f + 0.3f * c.k)});
  }
}

void pulse_rings(const Canvas& c) {
  // Half the diagonal, so a ring at the end of its run just touches the corners: 500 for an area
  // of 800 by 600.
  const float reach = std::hypot(c.w, c.h) / 2;
  const float e = std::max(reach / 500, 1.0f);
  const float theta = 0.16f * c.T;
  for (int m = 0; m < 7; ++m) {
    // The seven rings are evenly spaced in their run, so as one fades out at the edge the next is
    // already on its way.
    const float p = frac(m / 7.0f + theta);
    const float g = std::pow(1 - p, 1.6f);
    c.ring(c.cx, c.cy, p * reach, (1.5f + 3.5f * c.k * g) * e,
           hsv(c.H + 0.12f * p, 0.65f, 1, g * (0.28f + 0.4f * c.k)));
  }
  c.dot(c.cx, c.cy, (0.22f + 0.1f * c.k) * reach, hsv(c.H, 0.6f, 1, 0.2f + 0.25f * c.k));
}

void skyline(const Canvas& c) {
  c.dot(c.cx, c.B - 0.25f * c.h, 0.55f * c.w, hsv(c.H + 0.08f, 0.6f, 1, 0.13f + 0.1f * c.k));
  // One building for every 46 pixels, between 10 and 60: a width of 1920 gives 41.
  const int count = std::clamp(static_cast<int>(std::floor(c.w / 46)), 10, 60);
  const float u = c.w / count;
  const int window_alpha = static_cast<int>(std::clamp(0.55f + 0.35f * c.k, 0.0f, 1.0f) * 255);
  for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
    // Heights run from 16% to 50% of the area, and a full kick lifts them by up to a tenth.
    const float bh = (0.16f + 0.34f * rnd(1, i)) * c.h * (1 + 0.1f * c.k * (0.4f + 0.6f * rnd(2, i)));
    const float x0 = c.L + i * u + 0.06f * u;
    const float x1 = c.L + i * u + 0.94f * u;
    const float roof = c.B - bh;
    c.rect(x0, roof, x1, c.B, hsv(c.H, 0.5f, 0.07f + 0.04f * rnd(3, i), 1));
    const int floors = std::clamp(static_cast<int>(std::floor(bh / (0.42f * u))), 2, 14);
    const float fh = bh / floors;
    const float cw = (x1 - x0) / 3;
    // Starts at 1, which leaves the row under the roof without windows.
    for (int f = 1; f < floors; ++f) {
      for (int col = 0; col < 3; ++col) {
        // With at most 14 floors and 3 columns, the part after `97 * i` reaches 93 at most, so no
        // two windows share an id. More floors or columns would need a larger factor.
        const std::uint32_t id = 97 * i + 7 * f + col;
        // A window's slot moves on after nearly 3 units of the animation clock, and the random
        // offset keeps the windows from switching all at once.
        const auto slot = static_cast<std::uint32_t>(std::floor(8 * rnd(5, id) + 0.35f * c.T));
        // The slot picks one of five random draws, each leaving about 42% of the windows lit, so a
        // window's pattern repeats after five slots.
        if (rnd(6 + slot % 5, id) >= 0.42f) continue;
        const Vec2 centre{x0 + (col + 0.5f) * cw, roof + (f + 0.5f) * fh};
        const Vec2 half{0.18f * cw, 0.17f * fh};
        c.rect(centre.x - half.x, centre.y - half.y, centre.x + half.x, centre.y + half.y,
               hsv(c.H + 0.12f * rnd(7, id), 0.45f, 1).with_alpha(window_alpha));
      }
    }
  }
}

void neon_rain(const Canvas& c) {
  const float z = std::max(c.M / 900, 1.2f);
  for (std::uint32_t i = 0; i < 70; ++i) {
    const float p = frac(rnd(2, i) + (0.12f + 0.3f * rnd(1, i)) * c.T * (1 + 0.5f * c.k));
    const float hue = c.H + 0.3f * (rnd(5, i) - 0.5f);
    const float length = (0.08f + 0.16f * rnd(3, i)) * c.h;
    const float x = c.L + rnd(4, i) * c.w;
    const float hw = (1 + rnd(7, i)) * z;
    // At the start of its run the streak lies wholly above the area and at the end wholly below
    // it, so the wrap happens out of sight.
    const float y = c.Tp - length + (c.h + 2 * length) * p;
    const float a = 0.3f + 0.35f * rnd(6, i) + 0.3f * c.k;
    const gui::Color gone = hsv(hue, 0.7f, 1, 0);
    const gui::Color head = hsv(hue, 0.5f, 1, a);
    c.quad({x - hw, y - length}, gone, {x + hw, y - length}, gone, {x + hw, y}, head, {x - hw, y}, head);
    c.disc(x, y, 1.8f * hw, hsv(hue, 0.3f, 1, a));
  }
}

void galaxy(const Canvas& c) {
  const float G = 0.5f * c.M;
  const float z = std::max(G / 700, 0.8f);
  c.dot(c.cx, c.cy, G * (0.35f + 0.12f * c.k), hsv(c.H + 0.05f, 0.5f, 1, 0.22f + 0.25f * c.k));
  for (std::uint32_t i = 0; i < 260; ++i) {
    // The power pulls the stars outwards a little: 0.25 becomes about 0.38.
    const float d = std::pow(rnd(1, i), 0.7f);
    const float arm = static_cast<float>(i % 3) * tau / 3;
    // The first term winds the arms, as the angle grows with the distance. The inner stars turn up
    // to six times as fast as the outer ones, at 0.072 against 0.012 for each unit of the clock.
    const float phi =
        4.2f * d + arm + 0.06f * c.T * (1.2f - d) + 0.45f * (rnd(2, i) - 0.5f) + 0.07f * (rnd(3, i) - 0.5f);
    const float reach = 0.95f * d * G;
    const float tw = std::sin(tau * rnd(5, i) + (0.8f + 2 * rnd(4, i)) * c.T);
    c.disc(c.cx + reach * std::cos(phi), c.cy + 0.55f * reach * std::sin(phi), (0.7f + 2 * rnd(6, i)) * z,
           hsv(c.H + 0.08f * d + 0.08f * (rnd(7, i) - 0.5f), 0.35f + 0.4f * d, 1,
               ((1 - d) * 0.5f + 0.35f + 0.2f * c.k) * (0.55f + 0.45f * tw)));
  }
}

void winter_snow(const Canvas& c) {
  const float z = std::max(c.M / 900, 0.8f);
  // A still layer of twinkling points in the upper 55% of the area. Its property numbers differ
  // from those of the flakes below, so the two layers do not share random values.
  for (std::uint32_t i = 0; i < 40; ++i) {
    const float tw = 0.5f + 0.5f * std::sin(tau * rnd(904, i) + (0.5f + rnd(903, i)) * c.T);
    c.disc(c.L + c.w * rnd(901, i), c.Tp + 0.55f * c.h * rnd(902, i), (0.6f + 1.2f * rnd(905, i)) * z,
           hsv(c.H, 0.15f, 1, 0.18f + 0.35f * tw));
  }
  c.dot(c.cx, c.B + 0.05f * c.h, 0.7f * c.w, hsv(c.H, 0.12f, 1, 0.2f));
  // Seven wide discs centred just under the bottom edge; only their upper parts show, as
  // snowdrifts.
  for (std::uint32_t i = 0; i < 7; ++i) {
    c.disc(c.L + (i + 0.5f) * c.w / 7 + 0.08f * c.w * (rnd(701, i) - 0.5f), c.B + 0.01f * c.h,
           (0.07f + 0.05f * rnd(702, i)) * c.w, hsv(c.H, 0.1f, 0.95f, 0.1f));
  }
  for (std::uint32_t i = 0; i < 110; ++i) {
    // Three layers at 1/3, 2/3 and 1. The nearer a flake is, the faster it tends to fall and the
    // larger and brighter it tends to be.
    const float depth = static_cast<float>(i % 3 + 1) / 3;
    const float p =
        frac(rnd(2, i) + (0.7f + 0.6f * rnd(1, i)) * (0.025f + 0.05f * depth) * (1 + 0.15f * c.k) * c.T);
    const float xf = frac(
        rnd(5, i) + 0.018f * (depth + 0.5f) * std::sin((0.3f + 0.4f * rnd(3, i)) * c.T + tau * rnd(4, i)) +
        0.004f * c.T * (rnd(6, i) - 0.3f));
    // Full from an eighth of the fall on, fading again over the last twelfth, and zero at both
    // ends, which hides the jump back to the top.
    const float fade = std::min({8 * p, 1.0f, 12 * (1 - p)});
    const float radius = (1.3f + 2.6f * depth * (0.6f + 0.8f * rnd(7, i))) * z;
    const float x = c.L + xf * c.w;
    const float y = c.Tp + p * c.h;
    // Only the nearest layer has a halo.
    if (i % 3 == 2) c.dot(x, y, 3.2f * radius, hsv(c.H, 0.2f, 1, 0.1f * fade));
    c.disc(x, y, radius, hsv(c.H, 0.07f, 1, (0.35f + 0.45f * depth + 0.15f * c.k) * fade));
  }
}

void lasers(const Canvas& c) {
  const float z = (1.2f + 0.8f * c.k) * std::max(c.M / 900, 0.6f);
  const int A = static_cast<int>(std::clamp(0.3f + 0.35f * c.k, 0.0f, 1.0f) * 255);
  const float theta = 0.35f * c.T;
  const float ys = c.B + 0.02f * c.h;
  for (int b = 0; b < 2; ++b) {
    const float xb = c.L + (b == 0 ? 0.3f : 0.7f) * c.w;
    const float hue = c.H + 0.08f * b;
    c.dot(xb, ys, 0.12f * c.w, hsv(hue, 0.8f, 1, 0.25f + 0.2f * c.k));
    for (std::uint32_t m = 0; m < 7; ++m) {
      // Screen y grows downwards, so minus a quarter turn points up. Seven rays spread 0.39 to
      // each side of the middle one, and `pi * b` makes the second fan swing against the first.
      const float phi = 0.45f * std::sin(pi * b + theta) - pi / 2 + 0.13f * (static_cast<float>(m) - 3);
      const Vec2 end{xb + 1.4f * c.h * std::cos(phi), ys + 1.4f * c.h * std::sin(phi)};
      const gui::Color ray = hsv(hue + 0.1f * (rnd(31, m) - 0.5f), 0.85f, 1).with_alpha(A);
      // The glow is four times as wide as the ray with a quarter of its alpha: 19 against 76
      // without a kick.
      const int faint = A / 4;
      const gui::Color glow = gui::Color::rgba(ray.r, ray.g, ray.b, faint);
      c.segment({xb, ys}, end, 4 * z, glow);
      c.segment({xb, ys}, end, z, ray);
    }
  }
  c.dot(c.cx, c.B, 0.6f * c.w, hsv(c.H, 0.5f, 0.6f, 0.1f));
}

void sparks(const Canvas& c) {
  const float z = std::max(c.M / 900, 0.6f);
  const float boost = 1 + 0.5f * c.k;
  c.dot(c.cx, c.B + 0.08f * c.h, 0.65f * c.w, hsv(c.H + 0.06f, 0.85f, 1, 0.22f + 0.1f * c.k));
  for (std::uint32_t i = 0; i < 90; ++i) {
    const float p = frac(rnd(1702, i) + (0.03f + 0.06f * rnd(1701, i)) * boost * c.T);
    // Sparks start at the bottom and rise.
    const float yf = 1 - p;
    const float sway = std::sin((0.4f + 0.6f * rnd(1703, i)) * c.T + tau * rnd(1704, i));
    const float xf = frac(rnd(1705, i) + 0.03f * sway);
    // Falls from 0.6 at the bottom to 0 at the top, so a spark shrinks to 0.4 of its size and dims
    // from 0.85 to 0.25 as it climbs.
    const float g = std::clamp(yf, 0.0f, 1.0f) * 0.6f;
    const float radius = (g + 0.4f) * (0.8f + 1.8f * rnd(1706, i)) * z;
    const float a = (g + 0.25f) * (0.7f + 0.3f * std::abs(std::sin(tau * rnd(1707, i) + 6 * c.T)));
    const float hue = c.H + 0.06f + 0.04f * rnd(1708, i);
    const float x = c.L + xf * c.w;
    const float y = c.Tp + yf * c.h;
    c.dot(x, y, 4 * radius, hsv(hue, 0.9f, 1, 0.18f * a));
    c.disc(x, y, radius, hsv(hue, 0.6f, 1, a));
  }
}

void curtains(const Canvas& c) {
  const float xc = c.cx + 0.03f * c.w * std::sin(0.2f * c.T);
  c.dot(xc, c.Tp + 0.15f * c.h, 0.45f * c.w, hsv(c.H + 0.08f, 0.35f, 1, 0.14f + 0.08f * c.k));
  c.dot(xc, c.B - 0.05f * c.h, 0.35f * c.w, hsv(c.H + 0.08f, 0.4f, 1, 0.18f + 0.1f * c.k));
  const float hue = c.H - 0.02f;
  // The extra pixel makes neighbouring folds overlap, so that no gap shows between them.
  const float fw = 0.2f * c.w / 7 + 1;
  for (int side = 0; side < 2; ++side) {
    for (int m = 0; m < 7; ++m) {
      // Seven folds cover the outer fifth on each side, counted inwards from the edge.
      const float x = side == 0 ? c.L + (m / 7.0f) * 0.2f * c.w : c.R - ((m + 1) / 7.0f) * 0.2f * c.w;
      const float V =
          0.22f + 0.12f * (0.5f + 0.5f * std::sin(1.7f * m)) + 0.04f * std::sin(0.9f * m + 0.5f * c.T + side);
      const gui::Color top = hsv(hue, 0.85f, V).with_alpha(242);
      const gui::Color foot = hsv(hue, 0.9f, V / 2).with_alpha(242);
      c.quad({x, c.Tp}, top, {x + fw, c.Tp}, top, {x + fw, c.B}, foot, {x, c.B}, foot);
    }
  }
  // Drawn last, so that the band at the top hides the upper ends of the folds.
  gradient_rect(c.p, {{c.L, c.Tp}, {c.R, c.Tp + 0.08f * c.h}}, hsv(hue, 0.85f, 0.28f, 0.95f),
                hsv(hue, 0.85f, 0.12f, 0.9f));
}

void led_wall(const Canvas& c) {
  const float cs = c.w / 48;
  const float rows_f = std::floor(c.h / cs);
  // Runs before the conversion to an integer: an area without width makes the division infinite or
  // not a number, and a very narrow one would give a huge number of rows.
  if (!(rows_f >= 0) || rows_f > 100000) return;
  const int rows = static_cast<int>(rows_f);
  const float gain = 0.7f + 0.5f * c.k;
  // One row more than fits, to cover the remainder. At 1920 by 1100 a cell is 40 pixels, 27 rows
  // fit, and the 28th fills the last half row.
  for (int r = 0; r <= rows; ++r) {
    for (int q = 0; q < 48; ++q) {
      const float s = q / 48.0f;
      const float e = std::clamp(
          (0.25f * (std::sin(2 * s + 5.0f * r / (rows + 1) - 0.6f * c.T) + std::sin(6 * s + 0.8f * c.T)) +
           0.5f) *
              gain,
          0.0f, 1.0f);
      // Lamps under a quarter of full brightness stay off and cost no drawing.
      if (e < 0.25f) continue;
      c.disc(c.L + (q + 0.5f) * cs, c.Tp + (r + 0.5f) * cs, 0.28f * cs,
             hsv(c.H + 0.15f * s, 0.7f, 1, 0.08f + 0.35f * (e - 0.25f)));
    }
  }
}

using Theme = void (*)(const Canvas&);
// The position in this table is the theme's number, and `names` below must keep the same order.
// Too few entries would still compile and leave null pointers at the end.
constexpr std::array<Theme, theme_count> themes{
    aurora,     concert_beams, level_bars, stars,      colour_waves, cyber_grid, bubbles,
    disco_ball, spotlights,    ripples,    wave_lines, pulse_rings,  skyline,    neon_rain,
    galaxy,     winter_snow,   lasers,     sparks,     curtains,     led_wall};

constexpr std::array<std::string_view, theme_count> names{
    "แสงออโรรา", "ลำแสงคอนเสิร์ต", "แท่งเสียง",    "ดวงดาว",     "คลื่นสี",      "ตารางไซเบอร์",  "ฟองแสง",
    "ดิสโก้บอล",   "สปอตไลท์",      "ระลอกวงกลม", "เส้นคลื่นเสียง", "วงแหวนพัลส์", "เส้นขอบฟ้าเมือง", "ฝนนีออน",
    "กาแล็กซีหมุน", "หิมะหน้าหนาว",   "ไฟเลเซอร์",   "ประกายไฟ",   "ม่านเวที",    "จอไฟ LED"};

// The number that stands in for one out of range; it has to stay the place of `winter_snow` in the
// table.
constexpr int snow = 15;

}  // namespace

// Every channel is cut down to its byte, not rounded, so that the themes' faint layers stay as faint as
// drawn.
gui::Color hsv_to_rgb(float hue, float saturation, float value, float alpha) {
  // Only the fraction counts: 1.25 and -0.75 both mean 0.25.
  float turn = hue - std::floor(hue);
  if (!(turn < 1)) turn = 0;  // a hue just below a whole number, or not a number
  const float sixths = turn * 6;
  const int sector = static_cast<int>(std::floor(sixths));
  const float f = sixths - std::trunc(sixths);
  const float v = value;
  const float p = v * (1 - saturation);
  const float q = v * (1 - saturation * f);
  const float u = v * (1 - saturation * (1 - f));
  // Each sixth of the circle has one channel at full value, one at the lowest and one moving
  // between them. Hue 0.25 at full saturation and value is sector 1 with `f` at 0.5, which gives
  // 0.5, 1, 0 and so the bytes 127, 255, 0.
  const std::array<float, 3> rgb = sector == 0   ? std::array{v, u, p}
                                   : sector == 1 ? std::array{q, v, p}
                                   : sector == 2 ? std::array{p, v, u}
                                   : sector == 3 ? std::array{p, q, v}
                                   : sector == 4 ? std::array{u, p, v}
                                                 : std::array{v, p, q};
  const auto byte = [](float x) { return static_cast<int>(std::clamp(x, 0.0f, 1.0f) * 255); };
  return gui::Color::rgba(byte(rgb[0]), byte(rgb[1]), byte(rgb[2]), byte(alpha));
}

// A fan of 28 triangles from a coloured centre to a transparent rim; blending between the vertices
// makes the soft edge. A radius under one pixel, or not a number, draws nothing.
void soft_dot(const gui::Painter& painter, gui::Vec2 center, float radius, gui::Color color) {
  if (!(radius >= 1) || color.a == 0) return;
  gui::Mesh mesh;
  mesh.vertices.reserve(dot_rim + 1);
  mesh.indices.reserve(3 * dot_rim);
  mesh.add_vertex(center, color);
  for (int j = 0; j < dot_rim; ++j) {
    const float angle = tau * j / dot_rim;
    mesh.add_vertex(center + gui::Vec2{std::cos(angle), std::sin(angle)} * radius, gui::transparent);
  }
  // The remainder closes the circle: the last triangle joins rim vertex 28 back to vertex 1.
  for (std::uint32_t j = 0; j < dot_rim; ++j) mesh.add_triangle(0, 1 + j, 1 + (j + 1) % dot_rim);
  painter.mesh(std::move(mesh));
}

void gradient_rect(const gui::Painter& painter, gui::Rect rect, gui::Color top, gui::Color bottom) {
  gui::Mesh mesh;
  mesh.add_quad({rect.min, top}, {rect.right_top(), top}, {rect.max, bottom}, {rect.left_bottom(), bottom});
  painter.mesh(std::move(mesh));
}

std::string_view theme_name(int number) {
  return names[number >= 0 && number < theme_count ? number : snow];
}

void paint_theme(const gui::Painter& painter, gui::Rect rect, const ThemeFrame& frame) {
  // Several themes draw past the edges on purpose, so the canvas gets the clipped painter.
  const gui::Painter clipped = painter.clipped(rect);
  const float hue = frame.hue;
  gradient_rect(clipped, rect, hsv(hue, 0.55f, 0.09f), hsv(hue + 0.06f, 0.6f, 0.03f));
  const float speed = std::clamp(frame.speed, 0.1f, 4.0f);
  // The clamp lets a value that is not a number through, and the canvas below then takes 0 in its
  // place.
  const float kick = std::clamp(frame.kick, 0.0f, 1.0f);
  const Canvas canvas{.p = clipped,
                      .L = rect.left(),
                      .Tp = rect.top(),
                      .R = rect.right(),
                      .B = rect.bottom(),
                      .w = rect.width(),
                      .h = rect.height(),
                      .M = std::max(rect.width(), rect.height()),
                      .cx = rect.center().x,
                      .cy = rect.center().y,
                      .H = hue,
                      .T = static_cast<float>(frame.time * speed),
                      .k = std::isfinite(kick) ? kick : 0};
  // A number past the end of the table draws the snow theme, the same choice that `theme_name`
  // makes.
  themes[frame.number < theme_count ? frame.number : snow](canvas);
}

}  // namespace zov::player::ui::background
