/*
 * Paints layered surfaces by stacking translucent fills, in colours chosen from the palette and
 * the look in force. Panels and cards are built from back to front: halo rings, body, sheen, then
 * edge, so the order of the calls decides what stays visible. A `Glass` holds the colours and the
 * highlight's width, which lets the three kinds share the same painting steps. `palette()` and
 * `ui_look()` are read while painting, so a new skin shows the next time a surface is drawn.
 */
#include "ui/style/surfaces.h"

#include "ui/style/style.h"

namespace zov::player::ui {
namespace {

using gui::Color;
using gui::Painter;
using gui::Rect;
using gui::Stroke;

using Rings = std::array<Color, 4>;  // from the innermost

// The channels here are already scaled by the alpha, so a channel equal to the alpha is at full
// strength: in (4, 12, 24, 24) that is blue.
constexpr auto premultiplied = Color::premultiplied;
constexpr auto black_alpha = Color::black_alpha;
constexpr auto white_alpha = Color::white_alpha;

constexpr Stroke classic_edge{1, Color::gray(64)};
constexpr Color blue_edge = premultiplied(42, 113, 170, 170);

// The colours that tell one kind of glass from another.
struct Glass {
  Rings rings;
  Color drop_shadow;
  Color sheen;
  Stroke highlight;
  Color border;
};

constexpr Glass blue_glass = {
    .rings = {premultiplied(4, 12, 24, 24), premultiplied(3, 9, 18, 18), premultiplied(2, 6, 12, 12),
              premultiplied(1, 3, 6, 6)},
    .drop_shadow = black_alpha(70),
    .sheen = premultiplied(10, 16, 22, 22),
    .highlight = {1, white_alpha(70)},
    .border = blue_edge,
};

// Borrows two colours from `blue_glass`, so a change to its shadow or sheen changes this one too.
constexpr Glass gold_glass = {
    .rings = {black_alpha(29), black_alpha(22), black_alpha(15), black_alpha(8)},
    .drop_shadow = blue_glass.drop_shadow,
    .sheen = blue_glass.sheen,
    .highlight = {2, gold},
    .border = premultiplied(115, 93, 11, 120),
};

// Equal rings still fade outwards, because they overlap: the strip beside the panel lies under all
// four, the outermost strip under one.
constexpr Glass light_glass = {
    .rings = {black_alpha(10), black_alpha(10), black_alpha(10), black_alpha(10)},
    .drop_shadow = black_alpha(20),
    .sheen = white_alpha(70),
    .highlight = {1, white_alpha(140)},
    .border = premultiplied(35, 41, 53, 150),
};

bool has_gold_trim() {
  return ui_look() == UiLook::modern;
}

// Compares only red with blue. A panel with red 30 and blue 40 counts as neutral, while blue 42 is
// too far off.
bool is_neutral_dark(const Palette& colors) {
  return !colors.light && colors.panel.r <= 39 && std::abs(colors.panel.r - colors.panel.b) <= 11;
}

// Each is `step` wider than the one before.
void paint_rings(const Painter& painter, Rect rect, float radius, float step, std::span<const Color> rings) {
  // These are whole fills, not outlines, so they also tint the rectangle itself and must be
  // painted before its body. Four rings with a step of 2 reach 8 points out.
  for (const Color color : rings) {
    rect = rect.expand(step);
    radius += 2;
    painter.fill(rect, radius, color);
  }
}

// Light from above over the upper half, up to half of `reach`.
void paint_sheen(const Painter& painter, Rect rect, float radius, float reach, Color sheen,
                 Stroke highlight) {
  // With a reach of 260, a panel 400 high is lit for 130 points and one 100 high for 50. The
  // highlight line starts and ends one radius in, which keeps it off the rounded corners.
  const Rect lit = rect.shrink(1).with_height(std::min(rect.height(), reach) / 2);
  painter.fill(lit, gui::Radius::top(radius), sheen);
  painter.hline(rect.left() + radius, rect.right() - radius, rect.top() + 1.5f, highlight);
}

void paint_edge(const Painter& painter, Rect rect, float radius, Color border, Color hairline) {
  painter.outline(rect, radius, {1.2f, border});
  painter.outline(rect.shrink(0.5f), radius, {1, hairline});
}

// White on the left and top, grey on the right and bottom, makes the box look raised. It is
// opaque, square and has no shadow.
void paint_bevelled(const Painter& painter, Rect rect) {
  painter.box(rect, 0, palette().glass.with_alpha(255), classic_edge);
  const Rect inner = rect.shrink(0.5f);
  painter.polyline({inner.left_bottom(), inner.left_top(), inner.right_top()}, {1, gui::white});
  painter.polyline({inner.left_bottom(), inner.right_bottom(), inner.right_top()}, {1, Color::gray(144)});
}

}  // namespace

void paint_panel(const Painter& painter, Rect rect, float radius) {
  if (ui_look() == UiLook::classic) return paint_bevelled(painter, rect);

  // A light palette takes precedence over gold trim here, but the next line still gives it the
  // trim's radius of 16. Without trim the radius is held between 5 and 10, so 14 becomes 10.
  const Glass& glass = palette().light ? light_glass : has_gold_trim() ? gold_glass : blue_glass;
  radius = has_gold_trim() ? 16 : std::clamp(radius, 5.0f, 10.0f);
  paint_rings(painter, rect, radius, 2, glass.rings);
  painter.fill(rect.translate({0, 4}), radius, glass.drop_shadow);
  painter.fill(rect, radius, palette().glass.with_alpha(250));
  paint_sheen(painter, rect, radius, 260, glass.sheen, glass.highlight);
  paint_edge(painter, rect, radius, glass.border, white_alpha(28));
}

void paint_card(const Painter& painter, Rect rect, float radius) {
  // The palette is tested before the look, so a neutral dark card looks the same in every look,
  // and the classic bevel is reached only through `paint_panel`.
  if (!is_neutral_dark(palette())) return paint_panel(painter, rect, radius);

  constexpr Color rings[] = {black_alpha(30), black_alpha(20), black_alpha(10)};
  radius = std::min(radius, 10.0f);
  paint_rings(painter, rect, radius, 2, rings);
  painter.fill(rect, radius, Color::rgb(11, 11, 13));
  paint_sheen(painter, rect, radius, 220, white_alpha(6), {1, white_alpha(36)});
  paint_edge(painter, rect, radius, Color::rgb(58, 58, 66), white_alpha(14));
}

void paint_bar_bg(const Painter& painter, Rect rect) {
  const auto top_lines = [&](Stroke edge, Color under) {
    painter.hline(rect.left(), rect.right(), rect.top(), edge);
    painter.hline(rect.left(), rect.right(), rect.top() + 1, {1, under});
  };
  if (ui_look() == UiLook::classic) {
    painter.fill(rect, palette().glass.with_alpha(255));
    return top_lines({1, Color::gray(128)}, gui::white);
  }
  painter.fill(rect, palette().glass.with_alpha(252));
  // The sheen covers two fifths of the height and stops growing at 48 points: a bar 60 high gets
  // 24.
  painter.fill(rect.with_height(0.4f * std::min(rect.height(), 120.0f)), premultiplied(6, 10, 14, 14));
  top_lines(has_gold_trim() ? Stroke{2, gold} : Stroke{1, premultiplied(47, 126, 190, 190)}, white_alpha(40));
}

void paint_glow(const Painter& painter, Rect rect, float radius) {
  // Five rings of 1.8 reach 9 points out. They tint the rectangle as well, so the control belongs
  // on top, painted afterwards.
  constexpr Color rings[] = {on_green.with_alpha(19), on_green.with_alpha(16), on_green.with_alpha(13),
                             on_green.with_alpha(10), on_green.with_alpha(7)};
  paint_rings(painter, rect, radius, 1.8f, rings);
}

gui::Frame panel_frame(gui::Margin padding, float radius) {
  // The radius is captured by value because the closure runs after this function has returned.
  // Colours are looked up when it paints.
  return {.padding = padding,
          .background = [radius](const Painter& painter, Rect rect) { paint_panel(painter, rect, radius); }};
}

// Unlike `panel_frame`, this fixes its colours at the call, so a frame that is kept does not
// follow a later change of skin.
gui::Frame window_frame() {
  if (ui_look() == UiLook::classic) {
    return {.fill = palette().glass.with_alpha(255),
            .stroke = classic_edge,
            .shadow = {.offset = {3, 3}, .color = black_alpha(70)}};
  }
  const bool trimmed = has_gold_trim();
  return {.fill = palette().glass.with_alpha(250),
          .stroke = {1.2f, trimmed ? premultiplied(125, 100, 12, 130) : blue_edge},
          .radius = trimmed ? 14.0f : 8.0f,
          .shadow = {{0, 6}, 26, 2, trimmed ? black_alpha(130) : premultiplied(9, 34, 79, 90)}};
}

}  // namespace zov::player::ui
