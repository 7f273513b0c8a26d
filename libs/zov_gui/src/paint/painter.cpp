/*
 * Turns drawing calls into recorded shapes: input is checked, colours are faded by the painter's
 * opacity, and `add` stores the shape together with the clip. Input that fails its check leaves
 * nothing in the list. A painter is a value that points to a list it doesn't own: copies made by
 * `with_clip` and `faded` record into the same list, in the order of the calls, while the one from
 * `reserve` records into a nested list.
 */
#include "zov_gui/painter.h"

#include <algorithm>

#include "paint/contour.h"
#include "paint/shape.h"
#include "zov_base/numeric.h"
#include "zov_gui/fonts.h"

namespace zov::gui {
namespace {

// An invisible or endless stroke becomes the default one, so the fill of the same shape can still
// be recorded.
Stroke faint(Stroke stroke, float opacity) {
  if (!stroke.is_visible() || !std::isfinite(stroke.width)) return {};
  return {stroke.width, stroke.color.faded(opacity)};
}

// A rectangle without area may still carry an outline; an inverted one, or one with a NaN, may not.
bool is_upright(Rect rect) {
  return rect.min.x <= rect.max.x && rect.min.y <= rect.max.y;
}

bool are_finite(Points points) {
  return std::ranges::all_of(points, &Vec2::is_finite);
}

bool is_sound(const Mesh& mesh) {
  // The order of the tests matters: `max` must not be given an empty range. The largest index
  // stands for all of them, so with 4 vertices an index of 4 refuses the whole mesh.
  return !mesh.indices.empty() && mesh.indices.size() % 3 == 0 &&
         std::ranges::max(mesh.indices) < mesh.vertices.size() &&
         std::ranges::all_of(mesh.vertices, &Vec2::is_finite, &Vertex::pos);
}

}  // namespace

template <class Kind>
void Painter::add(Kind shape) const {
  if (opacity_ > 0 && clip_.has_area()) list_->add({clip_, std::move(shape)});
}

Painter Painter::with_clip(Rect clip) const {
  auto result = *this;
  // Replaces the clip rather than narrowing it; a caller who wants both must intersect them first.
  result.clip_ = clip;
  return result;
}

Painter Painter::faded(float opacity) const {
  auto result = *this;
  // Opacities multiply: fading by 0.5 twice leaves 0.25.
  result.opacity_ *= bounded(opacity, 0, 1);
  return result;
}

Painter Painter::reserve() const {
  // The nested list lives on the heap, so its address holds while the outer list grows and moves
  // its shapes. The outer list owns it: the returned painter must not be used once that list is
  // cleared. It is added directly, not through `add`, because `place` has to be kept even when the
  // clip is empty, or the returned painter would point to a destroyed list.
  auto place = std::make_unique<DrawList>();
  auto result = *this;
  result.list_ = place.get();
  list_->add({clip_, ReservedShape{std::move(place)}});
  return result;
}

void Painter::box(Rect rect, Radius radius, Color fill, Stroke stroke, StrokeSide side) const {
  if (!is_upright(rect) || !(fill.is_visible() || stroke.is_visible())) return;
  add(BoxShape{rect, radius, fill.faded(opacity_), faint(stroke, opacity_), side});
}

void Painter::shadow(Rect rect, Radius radius, const Shadow& shadow) const {
  // The area is tested after the spread, so a negative spread that eats up the rectangle casts no
  // shadow.
  const auto cast = rect.translate(shadow.offset).expand(shadow.spread);
  if (!cast.has_area() || !shadow.color.is_visible() || !std::isfinite(shadow.blur)) return;
  add(ShadowShape{cast, grown(radius, shadow.spread), shadow.blur, shadow.color.faded(opacity_)});
}

void Painter::vertical_gradient(Rect rect, Color top, Color bottom, Radius radius) const {
  if (rect.has_area()) add(GradientShape{rect, radius, 1, top.faded(opacity_), bottom.faded(opacity_)});
}

void Painter::horizontal_gradient(Rect rect, Color left, Color right, Radius radius) const {
  if (rect.has_area()) add(GradientShape{rect, radius, 0, left.faded(opacity_), right.faded(opacity_)});
}

void Painter::ellipse(Vec2 center, Vec2 radii, Color fill, Stroke stroke) const {
  if (!center.is_finite() || !radii.is_finite() || radii.x <= 0 || radii.y <= 0) return;
  add(EllipseShape{center, radii, fill.faded(opacity_), faint(stroke, opacity_)});
}

void Painter::arc(Vec2 center, float radius, float from, float to, Stroke stroke) const {
  constexpr float densest_display = 2;  // pixels per point
  const float sweep = bounded(to - from, -full_turn, full_turn);
  if (!(radius > 0) || !std::isfinite(to)) return;
  // The display's scale isn't known yet, so the steps are chosen for 2 pixels per point. A whole
  // turn of radius 20 counts as 40 pixels: the root of 40 / 0.64 is about 7.9, times 6.28 gives
  // 49.7, so 50 steps and 51 points. The first and last points then coincide, which makes
  // `Contour::set_path` close the line instead of softening its ends.
  const int steps = steps_for_arc(radius * densest_display, std::abs(sweep));
  std::vector<Vec2> points;
  for (int i = 0; i <= steps; ++i) points.push_back(center + Vec2::angled(from + sweep * i / steps) * radius);
  polyline(points, stroke);
}

void Painter::polygon(Points points, Color fill, Stroke stroke) const {
  if (points.size() < 3 || !are_finite(points)) return;
  add(PathShape{{points.begin(), points.end()}, true, fill.faded(opacity_), faint(stroke, opacity_)});
}

void Painter::line(Vec2 from, Vec2 to, Stroke stroke) const {
  if (stroke.is_visible() && are_finite({from, to})) add(LineShape{from, to, faint(stroke, opacity_)});
}

void Painter::polyline(Points points, Stroke stroke) const {
  if (points.size() < 2 || !stroke.is_visible() || !are_finite(points)) return;
  add(PathShape{{points.begin(), points.end()}, false, transparent, faint(stroke, opacity_)});
}

void Painter::mesh(Mesh mesh) const {
  if (!is_sound(mesh)) return;
  // The mesh was passed by value, so its vertices can be faded in place.
  if (opacity_ < 1) {
    for (auto& vertex : mesh.vertices) vertex.color = vertex.color.faded(opacity_);
  }
  add(std::move(mesh));
}

void Painter::image(const Texture& texture, Rect rect, Color tint) const {
  image(texture, rect, full_uv, tint);
}

void Painter::image(const Texture& texture, Rect rect, Rect uv, Color tint, Radius radius) const {
  if (texture.image().pixels.empty() || !rect.has_area()) return;
  add(ImageShape{rect, radius, uv, tint.faded(opacity_), texture});
}

TextLayout Painter::layout(std::string_view text, Font font, TextOptions options) const {
  return fonts_->layout(text, font, options);
}

Rect Painter::text(Vec2 pos, Anchor anchor, const TextLayout& text, Color color) const {
  // The rectangle is returned even when nothing is recorded, so callers can go on placing things
  // around an empty text.
  const auto rect = Rect::anchored(pos, anchor, text.size());
  if (pos.is_finite() && !text.text().empty()) add(TextShape{rect.min, text, color.faded(opacity_)});
  return rect;
}

void Painter::text_outline(Vec2 left_top, const TextLayout& text, float radius, Color color) const {
  // The radius becomes the shape's spread, and a spread above 0 is what marks an outline. The
  // comparison also refuses a NaN.
  if (left_top.is_finite() && radius > 0) add(TextShape{left_top, text, color.faded(opacity_), radius});
}

}  // namespace zov::gui
