/*
 * Fits a text to a width and paints it in layers, first the shadow and outlines, then the letters.
 * The wipe is made by painting the same layout several times through clips that meet at its edges,
 * so the letters keep their places while the colours move. `fitted` picks the size, and the caller
 * must set the corner before painting, since each layer is placed from it.
 */
#include "ui/stage/lyrics/lyric_text.h"

#include "ui/skin/palette.h"
#include "zov_base/numeric.h"

namespace zov::player::ui {
namespace {

constexpr float smallest_size = 10;
constexpr float widest_border = 4;
constexpr gui::Vec2 shadow_direction{0.8f, 1.6f};

// Points to each unit of the outline's width as the user sets it.
float outline_scale(const LyricText& text) {
  // The scale is 1 up to a size of about 29, 1.4 at 40, and stops growing at 100.
  return bounded(text.size * 0.035f, 1, 3.5f);
}

void paint_shadow(const gui::Painter& painter, const LyricText& text, float depth, gui::Color color) {
  if (depth > 0) painter.text(text.corner + shadow_direction * depth, text.layout, color);
}

void paint_halo(const gui::Painter& painter, const LyricText& text, float width, gui::Color color) {
  constexpr float thinnest = 0.25f;
  // A width that is not finite counts as 0, which paints neither halo nor shadow.
  const float radius = finite_or(width, 0) * outline_scale(text);
  if (radius < thinnest) return;
  paint_shadow(painter, text, radius, color);
  painter.text_outline(text.corner, text.layout, radius, color);
}

void paint_borders(const gui::Painter& painter, const LyricText& text, const config::LyricBorder& border,
                   float emphasis) {
  const auto points = [&](float width) {
    // Negative widths become 0, and the two bounds together hold any single width to 14 points.
    return bounded(finite_or(width, 0), 0, widest_border) * outline_scale(text);
  };
  const auto color = [&](config::Rgb rgb) { return emphasised(to_color(rgb), emphasis); };
  const float inner = points(border.inner_width);
  const float outer = points(border.outer_width);
  paint_shadow(painter, text, points(border.shadow_width), color(border.shadow_color));
  // The outer border is painted first with both widths, and the inner one then covers its middle.
  // At size 100, widths of 2 and 1 give radii of 7 and 10.5, which leaves 3.5 points of the outer
  // colour showing.
  if (outer > 0) painter.text_outline(text.corner, text.layout, inner + outer, color(border.outer_color));
  painter.text_outline(text.corner, text.layout, inner, color(border.inner_color));
}

// As high as the painter's own clip, so that no stacked mark is cut off.
gui::Painter between(const gui::Painter& painter, float left, float right) {
  return painter.clipped(gui::Rect::everything().with_left(left).with_right(right));
}

}  // namespace

LyricText LyricText::fitted(const gui::Painter& painter, std::string_view text, float size, float max_width) {
  const float wanted = std::round(size);
  const auto layout = painter.layout(text, lyrics_font(wanted));
  if (layout.width() <= max_width) return {layout, wanted};
  // A text 1000 wide at size 40 goes down to 32 for a width of 800. The smallest size wins over
  // the width, so a very long text can still be wider than `max_width`.
  const float shrunk = std::max(std::floor(max_width * size / layout.width()), smallest_size);
  return {painter.layout(text, lyrics_font(shrunk)), shrunk};
}

void paint_lyric_outline(const gui::Painter& painter, const LyricText& text, const LyricPalette& colors,
                         float sung_to, float emphasis) {
  if (!colors.borders)
    return paint_halo(painter, text, colors.outline_width, emphasised(colors.outline, 0.85f * emphasis));
  // The two clips meet at `sung_to`; an infinite value leaves one of them empty and gives the
  // whole text a single style.
  paint_borders(between(painter, sung_to, gui::infinity), text, colors.borders->normal, emphasis);
  paint_borders(between(painter, -gui::infinity, sung_to), text, colors.borders->sung, emphasis);
}

void paint_lyric_letters(const gui::Painter& painter, const LyricText& text, const LyricPalette& colors,
                         WipeEdges wipe, float emphasis) {
  const auto sung = between(painter, -gui::infinity, wipe.tip);
  const auto unsung = between(painter, wipe.tip, gui::infinity);
  // Side by side, for one colour painted over another would leave a fringe of it.
  unsung.text(text.corner, text.layout, emphasised(colors.unsung, emphasis));
  // `sung` already ends at the tip, so this strip runs from the start of the current word to the
  // tip. With both edges at minus infinity only the unsung colour shows, and with `all_sung` only
  // the sung one.
  between(sung, wipe.word, gui::infinity).text(text.corner, text.layout, emphasised(colors.wipe, emphasis));
  between(sung, -gui::infinity, wipe.word).text(text.corner, text.layout, emphasised(colors.sung, emphasis));
}

void paint_lyric_text(const gui::Painter& painter, const LyricText& text, const LyricPalette& colors,
                      WipeEdges wipe, float emphasis) {
  paint_lyric_outline(painter, text, colors, wipe.tip, emphasis);
  paint_lyric_letters(painter, text, colors, wipe, emphasis);
}

void paint_title_text(const gui::Painter& painter, const LyricText& text, const LyricPalette& colors) {
  if (colors.borders) return paint_lyric_text(painter, text, colors, all_sung);
  paint_halo(painter, text, colors.outline_width, colors.outline);
  // One colour needs no clips, so the letters are painted in a single pass.
  painter.text(text.corner, text.layout, colors.sung);
}

}  // namespace zov::player::ui
