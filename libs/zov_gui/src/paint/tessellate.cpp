// Turns shapes into batches of triangles, in pixels.
#include <array>
#include <optional>

#include "paint/contour.h"
#include "paint/shape.h"
#include "text/glyph_atlas.h"
#include "zov_base/numeric.h"
#include "zov_gui/fonts.h"

namespace zov::gui {
namespace {

// Far beyond any screen, and still exact to a fraction of a pixel.
constexpr float farthest = 1 << 20;

// The one rounding rule, for clips and shapes alike.
float snap(float pixels) {
  // Within the bounds a whole number fits an int exactly, so the floor is taken there: it is called for
  // every shape and every clip, and without SSE 4.1 std::floor is a call.
  const float half_up = bounded(pixels, -farthest, farthest) + 0.5f;
  // The cast cuts towards zero, which is too high for negative fractions: -1.7 gives -1.2, cut to
  // -1, and the comparison then takes it down to -2. Halves go up: 2.5 gives 3, and -1.5 gives -1.
  const auto whole = static_cast<int>(half_up);
  return static_cast<float>(static_cast<float>(whole) > half_up ? whole - 1 : whole);
}

[[gnu::always_inline]] inline Vec2 snap(Vec2 pixels) {
  return {snap(pixels.x), snap(pixels.y)};
}

// Never thinner than one pixel.
[[gnu::always_inline]] inline Rect snap(Rect pixels) {
  // Both corners are rounded on their own rather than the size, so rectangles that meet at 10.4
  // both end at 10, without a gap or an overlap. One from 10.2 to 10.4 would vanish, and gets 10
  // to 11.
  const Vec2 corner = snap(pixels.min);
  return {corner, max(snap(pixels.max), corner + Vec2{1, 1})};
}

// Renderers refuse coordinates beyond the texture.
Vec2 within_texture(Vec2 uv) {
  // The faded rim of a rounded picture lies half a pixel outside its rectangle, which puts its
  // coordinates slightly outside the texture.
  return {bounded(uv.x, 0, 1), bounded(uv.y, 0, 1)};
}

float reach_beyond_edge(float width, StrokeSide side) {
  return side == StrokeSide::inside ? 0 : side == StrokeSide::middle ? width / 2 : width;
}

// Walks the draw lists in order and appends triangles to the last batch for as long as clip and
// texture allow, else starts another. Going back to an earlier batch would change what covers
// what.
class Tessellator {
 public:
  Tessellator(DrawData& frame, GlyphAtlas& atlas, float scale)
      : frame_(frame), atlas_(atlas), scale_(scale) {}

  std::size_t batches_used() const { return used_; }

  void add(const DrawList& list) {
    const Rect window{{}, {static_cast<float>(frame_.width), static_cast<float>(frame_.height)}};
    std::optional<Rect> last_clip;  // shapes come in runs that share a clip
    for (const auto& shape : list.shapes()) {
      if (shape.clip != last_clip) {
        // The corners are snapped one by one, without the one pixel minimum that shapes get, so a
        // very thin clip may end up empty. Cutting it to the window keeps the batch's clip inside
        // the frame.
        clip_ = Rect{snap(shape.clip.min * scale_), snap(shape.clip.max * scale_)}.intersect(window);
        last_clip = shape.clip;
      }
      // A reserved list is entered even under an empty clip, because its shapes carry clips of
      // their own.
      if (clip_.has_area() || std::holds_alternative<ReservedShape>(shape.kind)) {
        std::visit([this](const auto& kind) { add(kind); }, shape.kind);
      }
    }
  }

 private:
  Rect scaled(Rect rect) const { return {rect.min * scale_, rect.max * scale_}; }
  Stroke scaled(Stroke stroke) const { return {stroke.width * scale_, stroke.color}; }
  Radius scaled(Radius radius) const {
    return {radius.left_top * scale_, radius.right_top * scale_, radius.right_bottom * scale_,
            radius.left_bottom * scale_};
  }
  // One pixel more on every side, because soft edges reach beyond the shape itself.
  bool shows(Rect pixels) const { return clip_.intersects(pixels.expand(1)); }

  PixelRect pixel_clip() const {
    return {static_cast<int>(clip_.left()), static_cast<int>(clip_.top()), static_cast<int>(clip_.right()),
            static_cast<int>(clip_.bottom())};
  }

  Mesh* open_mesh() {
    // Gives null when there is no batch yet or the clip has changed; callers then start a batch.
    if (used_ == 0 || frame_.batches[used_ - 1].clip != pixel_clip()) return nullptr;
    return &frame_.batches[used_ - 1].mesh;
  }

  // A batch of the frame before is emptied and filled again, keeping what its lists had taken.
  Mesh& start_batch(const Texture& texture, bool holds_picture) {
    holds_picture_ = holds_picture;
    // Growing the list may move its batches, so a mesh got earlier must not be used after this;
    // callers ask for the mesh anew.
    if (used_ == frame_.batches.size()) {
      ++used_;
      return frame_.batches.emplace_back(Batch{pixel_clip(), {.texture = texture}}).mesh;
    }
    Batch& batch = frame_.batches[used_++];
    batch.clip = pixel_clip();
    batch.mesh.vertices.clear();
    batch.mesh.indices.clear();
    batch.mesh.texture = texture;
    return batch.mesh;
  }

  // Every atlas page is white at (0, 0), so plain colours share a batch with the text around them.
  Mesh& plain_mesh() {
    auto* const mesh = open_mesh();
    // A picture's texture need not be white at (0, 0), so plain colours can't join its batch.
    return mesh && !holds_picture_ ? *mesh : start_batch({}, false);
  }

  Mesh& glyph_mesh(const Texture& page) {
    auto* const mesh = open_mesh();
    // A batch that so far holds plain colours has no texture and can take on the page: its
    // vertices point at (0, 0), which is white there.
    if (mesh && !mesh->texture) mesh->texture = page;
    return mesh && mesh->texture == page ? *mesh : start_batch(page, false);
  }

  Mesh& picture_mesh(const Texture& texture) {
    auto* const mesh = open_mesh();
    return mesh && mesh->texture == texture ? *mesh : start_batch(texture, true);
  }

  // Gives the new vertices.
  std::span<Vertex> fill_rect(Mesh& mesh, Rect pixels, Radius radius, Color color) {
    // Remembers where the new vertices begin, as the mesh may already hold other shapes. The span
    // that is returned holds until the mesh grows again.
    const auto first = mesh.vertices.size();
    if (radius == Radius{}) {
      mesh.add_rect(pixels, color, {});
    } else {
      contour_.set_rounded_rect(pixels, scaled(radius));
      contour_.fill(mesh, color);
    }
    return std::span(mesh.vertices).subspan(first);
  }

  void add(const BoxShape& box) {
    const auto stroke = scaled(box.stroke);
    const float reach = reach_beyond_edge(stroke.width, box.side);
    // From here on everything is measured from the outline's outer edge. With a width of 4 on the
    // middle, the reach is 2: the box grows by 2 and the line's middle lies 2 inside the new edge,
    // right on the original one.
    const auto exact = scaled(box.rect).expand(reach);
    if (!shows(exact) || !exact.has_area()) return;
    const auto outer = snap(exact);
    if (!stroke.is_visible()) {
      // Snapping widens a thin box to a whole pixel, so its colour pays for it: 0.5 by 10 pixels
      // is drawn 1 wide at half the strength.
      const Vec2 coverage = min(exact.size(), {1, 1});
      fill_rect(plain_mesh(), outer, box.radius, box.fill.faded(coverage.x * coverage.y));
      return;
    }
    const float half_line = std::max(stroke.width, 1.0f) / 2;
    // The radii grow along with the box, so that the curve of the outline stays parallel to that
    // of the fill.
    contour_.set_rounded_rect(outer, grown(scaled(box.radius), reach));
    // Ending under an opaque outline keeps the fill from showing as a fringe round the corners.
    contour_.fill(plain_mesh(), box.fill, stroke.color.a == 255 ? -half_line : -reach);
    contour_.stroke(plain_mesh(), stroke, -half_line);
  }

  void add(const ShadowShape& shadow) {
    const auto rect = snap(scaled(shadow.rect));
    // A snapped rectangle is at least 1 pixel on either side, so the upper bound is never below
    // the lower one. Keeping the blur within the shorter side also lets its inner half fit inside.
    const float blur = bounded(shadow.blur * scale_, 1, std::min(rect.width(), rect.height()));
    if (!shows(rect.expand(blur))) return;
    const auto radius = scaled(shadow.radius);
    // The soft edge begins half the blur inside the contour. A corner with a smaller radius would
    // fold to a point there, so a blur of 12 makes all corners at least 6 round.
    const auto soft = [blur](float corner) { return std::max(corner, blur / 2); };
    contour_.set_rounded_rect(
        rect,
        {soft(radius.left_top), soft(radius.right_top), soft(radius.right_bottom), soft(radius.left_bottom)},
        blur / 2);
    contour_.fill_soft(plain_mesh(), shadow.color, blur);
  }

  void add(const GradientShape& gradient) {
    if (!shows(scaled(gradient.rect))) return;
    const auto rect = snap(scaled(gradient.rect));
    // Filled with white first, then coloured by position: the transparent vertices of the soft rim
    // are told apart by being invisible and are left so.
    for (auto& vertex : fill_rect(plain_mesh(), rect, gradient.radius, white)) {
      const float t = (vertex.pos - rect.min)[gradient.axis] / rect.size()[gradient.axis];
      if (vertex.color.is_visible()) vertex.color = mix(gradient.from, gradient.to, t);
    }
  }

  // Not snapped: a picture that drifts or zooms slowly would move in jerks.
  void add(const ImageShape& image) {
    const auto rect = scaled(image.rect);
    // Tested before `picture_mesh` is called, so a picture out of sight doesn't break up the
    // batch.
    if (!shows(rect) || !rect.is_finite()) return;
    for (auto& vertex : fill_rect(picture_mesh(image.texture), rect, image.radius, image.tint)) {
      const Vec2 inside = vertex.pos - rect.min;
      vertex.uv = within_texture(image.uv.at(Vec2{inside.x / rect.width(), inside.y / rect.height()}));
    }
  }

  void add(const EllipseShape& ellipse) {
    const auto stroke = scaled(ellipse.stroke);
    const Vec2 exact = ellipse.radii * scale_;
    if (!shows(Rect::centered(ellipse.center * scale_, exact * 2).expand(stroke.width))) return;
    // Radii below half a pixel are drawn at half a pixel and the fill is weakened to match: 0.25
    // by 0.25 gives 0.5 * 0.5, a quarter of the strength.
    const Vec2 radii = max(exact, {0.5f, 0.5f});
    contour_.set_ellipse(ellipse.center * scale_, radii);
    contour_.fill(plain_mesh(), ellipse.fill.faded(exact.x / radii.x * exact.y / radii.y));
    contour_.stroke(plain_mesh(), stroke);
  }

  void add(const LineShape& line) {
    const auto stroke = scaled(line.stroke);
    const auto span = scaled(Rect::between(line.from, line.to));
    if (line.from == line.to || !stroke.is_visible() || !shows(span.expand(stroke.width))) return;
    // A slanted line spans an area and needs soft edges. A level or upright one spans none, and is
    // drawn below as a bar on whole pixels, which stays sharp.
    if (span.has_area()) {
      contour_.set_path(std::array{line.from, line.to}, scale_, false);
      return contour_.stroke(plain_mesh(), stroke);
    }
    // The colour makes up for a line widened by rounding: a width of 0.4 becomes 1 at 0.4 of the
    // strength, and 2.6 becomes 3 at about 0.87. One that was narrowed, such as 1.4 to 1, keeps
    // its full colour.
    const float width = std::max(snap(stroke.width), 1.0f);
    const auto bar = span.expand(line.from.y == line.to.y ? Margin{0, width / 2} : Margin{width / 2, 0});
    plain_mesh().add_rect(snap(bar), stroke.color.faded(std::min(stroke.width / width, 1.0f)), {});
  }

  void add(const PathShape& path) {
    // Points that fall together are merged here; if fewer than two remain, the contour is empty
    // and the calls below add no triangles.
    contour_.set_path(path.points, scale_, path.closed);
    contour_.fill(plain_mesh(), path.fill);
    contour_.stroke(plain_mesh(), scaled(path.stroke));
  }

  void add(const TextShape& text) {
    // Marks may stand out of their row.
    const auto reach = Rect::sized(text.pos, text.layout.size()).expand(text.layout.baseline() + text.spread);
    if (!text.color.is_visible() || !shows(scaled(reach))) return;
    if (text.spread > 0)
      return add_glyphs(text, atlas_.place_outline(text.layout.data(), scale_, text.spread));
    add_glyphs(text, atlas_.place(text.layout.data(), scale_));
  }

  void add_glyphs(const TextShape& text, const PlacedGlyphs& placed) {
    const Vec2 origin = placed.on_pixel_grid ? snap(text.pos * scale_) : text.pos * scale_;
    // Stays null until a glyph is in sight, so a text that is clipped away starts no batch. Glyphs
    // of one text may lie on different pages, and the mesh is looked up again where the page
    // changes.
    Mesh* mesh = nullptr;
    for (const auto& quad : placed.quads) {
      const auto rect = quad.rect.translate(origin);
      if (!clip_.intersects(rect)) continue;
      if (!mesh || mesh->texture != *quad.page) mesh = &glyph_mesh(*quad.page);
      mesh->add_rect(rect, text.color, quad.uv);
    }
  }

  void add(const Mesh& source) {
    auto& mesh = source.texture ? picture_mesh(source.texture) : plain_mesh();
    const auto first = static_cast<std::uint32_t>(mesh.vertices.size());
    for (const auto& vertex : source.vertices) {
      // Without a texture the vertex's own coordinates are dropped for (0, 0), since the batch may
      // share a glyph page and must read white there.
      mesh.add_vertex(vertex.pos * scale_, vertex.color, source.texture ? within_texture(vertex.uv) : Vec2{});
    }
    // Indices count from the source's first vertex, so they shift by the vertices already in the
    // batch: with 8 there, index 2 becomes 10.
    for (const auto index : source.indices) mesh.indices.push_back(first + index);
  }

  void add(const ReservedShape& reserved) { add(*reserved.list); }

  DrawData& frame_;
  std::size_t used_ = 0;  // of the frame's batches
  GlyphAtlas& atlas_;
  const float scale_;
  Rect clip_;  // whole pixels
  // Tells about the last batch in use, the one that may still be added to.
  bool holds_picture_ = false;
  // Scratch space shared by the shapes, so its list of points needn't be allocated anew. It has to
  // be set before it is filled or stroked.
  Contour contour_;
};

}  // namespace

void tessellate(std::span<const DrawList* const> layers, Fonts& fonts, Vec2 size, float pixels_per_point,
                DrawData& frame) {
  // The size must be set before any layer is added, because clips are cut to it.
  frame.width = round_to<int>(size.x * pixels_per_point);
  frame.height = round_to<int>(size.y * pixels_per_point);
  Tessellator tessellator(frame, fonts.atlas(), pixels_per_point);
  for (const auto* layer : layers) tessellator.add(*layer);
  // Drops batches left from a longer frame before; they still hold its triangles.
  frame.batches.resize(tessellator.batches_used());
  // A batch may have been started for a shape that then added nothing, such as an invisible fill.
  std::erase_if(frame.batches, [](const Batch& batch) { return batch.mesh.indices.empty(); });
}

DrawData tessellate(std::span<const DrawList* const> layers, Fonts& fonts, Vec2 size,
                    float pixels_per_point) {
  DrawData frame;
  tessellate(layers, fonts, size, pixels_per_point, frame);
  return frame;
}

}  // namespace zov::gui
