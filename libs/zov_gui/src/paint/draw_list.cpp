/*
 * Keeps recorded shapes in the order they were added. A reserved shape owns a list of its own, so
 * both moving shapes and gathering texts go down into nested lists. The shapes are only stored and
 * moved here; nothing is drawn.
 */
#include "zov_gui/draw_list.h"

#include "paint/shape.h"
#include "zov_base/overloaded.h"

namespace zov::gui {

// `Shape` is defined in shape.h, which itself includes draw_list.h, so these stand here, where the
// elements are a complete type.
DrawList::DrawList() = default;
DrawList::~DrawList() = default;

void DrawList::clear() {
  shapes_.clear();
}

std::size_t DrawList::size() const {
  return shapes_.size();
}

void DrawList::add(Shape shape) {
  shapes_.push_back(std::move(shape));
}

std::span<const Shape> DrawList::shapes() const {
  return shapes_;
}

void DrawList::translate(Vec2 by, std::size_t first) {
  const Overloaded move{
      [by](EllipseShape& ellipse) { ellipse.center += by; },
      [by](LineShape& line) {
        line = {line.from + by, line.to + by, line.stroke};
      },
      [by](PathShape& path) {
        for (auto& point : path.points) point += by;
      },
      [by](TextShape& text) { text.pos += by; },
      [by](Mesh& mesh) {
        for (auto& vertex : mesh.vertices) vertex.pos += by;
      },
      [by](ReservedShape& reserved) { reserved.list->translate(by); },
      [by](auto& rectangular) { rectangular.rect = rectangular.rect.translate(by); },
  };
  // Shapes before `first` stay put, so a caller can move just what was added after it noted
  // `size()`. The clip moves with its shape, or the moved shape would be cut at its old place.
  for (auto i = first; i < shapes_.size(); ++i) {
    shapes_[i].clip = shapes_[i].clip.translate(by);
    std::visit(move, shapes_[i].kind);
  }
}

std::vector<DrawList::PaintedText> DrawList::texts() const {
  std::vector<PaintedText> found;
  for (const auto& shape : shapes_) {
    // An outline has a spread above 0 and is passed over, so a text drawn with its outline is
    // reported once.
    if (const auto* text = std::get_if<TextShape>(&shape.kind); text && text->spread == 0) {
      found.push_back({text->layout.text(), Rect::sized(text->pos, text->layout.size()), shape.clip,
                       text->color, text->layout.is_elided(), text->layout.splits_word()});
    } else if (const auto* reserved = std::get_if<ReservedShape>(&shape.kind)) {
      const auto inner = reserved->list->texts();
      found.insert(found.end(), inner.begin(), inner.end());
    }
  }
  return found;
}

}  // namespace zov::gui
