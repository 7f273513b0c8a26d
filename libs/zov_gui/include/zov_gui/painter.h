// Paints on one layer through a clip. A painter is a small value, good until the frame ends.
#pragma once

#include <initializer_list>
#include <span>
#include <string_view>

#include "zov_gui/color.h"
#include "zov_gui/geometry.h"
#include "zov_gui/text_layout.h"

namespace zov::gui {

class DrawList;
class Fonts;
class Texture;
struct Mesh;

// Where a rectangle's outline lies, seen from its edge.
enum class StrokeSide { inside, middle, outside };

struct Shadow {
  Vec2 offset;
  float blur = 0;  // the width of the soft edge
  float spread = 0;
  Color color;

  constexpr bool operator==(const Shadow&) const = default;
};

// A list of points: a vector, an array, or one written in braces.
struct Points : std::span<const Vec2> {
  using span::span;
  Points(const std::initializer_list<Vec2>& points) : span(points.begin(), points.size()) {}
};

// Shapes are anti-aliased. Whatever has a NaN in it, or an inverted rectangle, paints nothing.
class Painter {
 public:
  Painter(DrawList& list, Fonts& fonts, Rect clip = Rect::everything())
      : list_(&list), fonts_(&fonts), clip_(clip) {}

  // Clips nest. Each edge goes to the nearest pixel, so two clips that share an edge leave no gap.
  [[nodiscard]] Painter clipped(Rect clip) const { return with_clip(clip.intersect(clip_)); }
  // Replaces the clip instead of narrowing it.
  [[nodiscard]] Painter with_clip(Rect clip) const;
  [[nodiscard]] Painter faded(float opacity) const;
  // Keeps this place in the order: what the result paints, however late, lies under all that follows here.
  [[nodiscard]] Painter reserve() const;

  Rect clip() const { return clip_; }
  float opacity() const { return opacity_; }
  bool is_visible(Rect rect) const { return opacity_ > 0 && clip_.intersects(rect); }
  Fonts& fonts() const { return *fonts_; }

  // Rectangles are snapped to whole pixels, which keeps their edges and outlines crisp.
  void fill(Rect rect, Color color) const { fill(rect, 0, color); }
  void fill(Rect rect, Radius radius, Color color) const { box(rect, radius, color, {}); }
  void outline(Rect rect, Radius radius, Stroke stroke, StrokeSide side = StrokeSide::inside) const {
    box(rect, radius, transparent, stroke, side);
  }
  void box(Rect rect, Radius radius, Color fill, Stroke stroke, StrokeSide side = StrokeSide::inside) const;
  void shadow(Rect rect, Radius radius, const Shadow& shadow) const;
  void vertical_gradient(Rect rect, Color top, Color bottom, Radius radius = 0) const;
  void horizontal_gradient(Rect rect, Color left, Color right, Radius radius = 0) const;

  // The outline of a round shape or a polygon is centred on its edge.
  void disc(Vec2 center, float radius, Color fill, Stroke stroke = {}) const {
    ellipse(center, {radius, radius}, fill, stroke);
  }
  void ring(Vec2 center, float radius, Stroke stroke) const { disc(center, radius, transparent, stroke); }
  void ellipse(Vec2 center, Vec2 radii, Color fill, Stroke stroke = {}) const;
  // Angles in radians, clockwise from the right.
  void arc(Vec2 center, float radius, float from, float to, Stroke stroke) const;
  // Convex, in either direction.
  void polygon(Points points, Color fill, Stroke stroke = {}) const;

  // Level and upright lines are snapped to pixels.
  void line(Vec2 from, Vec2 to, Stroke stroke) const;
  void hline(float left, float right, float y, Stroke stroke) const { line({left, y}, {right, y}, stroke); }
  void vline(float x, float top, float bottom, Stroke stroke) const { line({x, top}, {x, bottom}, stroke); }
  void polyline(Points points, Stroke stroke) const;

  void mesh(Mesh mesh) const;
  void image(const Texture& texture, Rect rect, Color tint = white) const;
  void image(const Texture& texture, Rect rect, Rect uv, Color tint = white, Radius radius = 0) const;

  TextLayout layout(std::string_view text, Font font, TextOptions options = {}) const;
  Vec2 measure(std::string_view text, Font font) const { return layout(text, font).size(); }
  // Each puts the text's anchor point at `pos` and gives the rectangle that the text takes.
  Rect text(Vec2 pos, Anchor anchor, std::string_view text, Font font, Color color,
            TextOptions options = {}) const {
    return this->text(pos, anchor, layout(text, font, options), color);
  }
  Rect text(Vec2 pos, Anchor anchor, const TextLayout& text, Color color) const;
  Rect text(Vec2 left_top, const TextLayout& text, Color color) const {
    return this->text(left_top, Anchor::left_top, text, color);
  }
  // The text grown by `radius` on every side, to be painted under it. Letters overlap, so use an opaque
  // colour.
  void text_outline(Vec2 left_top, const TextLayout& text, float radius, Color color) const;

 private:
  template <class Kind>
  void add(Kind shape) const;

  DrawList* list_;
  Fonts* fonts_;
  Rect clip_;
  float opacity_ = 1;
};

}  // namespace zov::gui
