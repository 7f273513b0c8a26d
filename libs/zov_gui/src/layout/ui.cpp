/*
 * Gives drawing code its space, style and answers to input. The width and height setters reshape
 * the flow's bounds and its used area, while take and allocate_rect move its cursor. Interaction
 * goes through interact_at, which asks the surface about a rectangle under the painter's current
 * clip.
 */
#include "zov_gui/ui.h"

#include "core/core.h"
#include "zov_base/numeric.h"

namespace zov::gui {

Ui::Ui(Context& ctx, Layer layer, Id id, Rect rect)
    : ctx_(&ctx),
      style_(&ctx.style()),
      painter_(ctx.painter(layer)),
      layer_(layer),
      flow_(Flow::column(rect)),
      scope_(id),
      seed_(id) {}

void Ui::mark(std::string_view name, Rect rect) const {
  if (ctx_->core().records_tooltips) surface_of(*ctx_).marks.push_back({std::string(name), layer_, rect});
}

Style& Ui::edit_style() {
  // The first edit copies the current style into the context's list, and later edits reuse that
  // copy. Both pointers lead into the list, so its elements must stay put as it grows.
  if (!own_style_) style_ = own_style_ = &ctx_->core().scoped_styles.emplace_back(*style_);
  return *own_style_;
}

const Look& Ui::look(const Response& response) const {
  // The order decides: held wins over an open menu, and that over hovering.
  if (response.held()) return style_->pressed;
  if (response.is_menu_open()) return style_->open;
  return response.hovered() ? style_->hovered : style_->idle;
}

void Ui::set_min_width(float width) {
  Rect& bounds = flow_.bounds;
  if (width > bounds.width()) {
    // Widening uses up slack first: from 100 to 120 with a slack of 30 leaves 10. It is worked out
    // beforehand because set_max_width clears it.
    const float slack = std::max(flow_.slack - (width - bounds.width()), 0.0f);
    set_max_width(width);
    flow_.slack = slack;
  }
  if (flow_.direction == Flow::Direction::left) {
    // Reaching out `used` makes extent count the width even if the content is narrower.
    flow_.used.min.x = std::min(flow_.used.min.x, bounds.right() - width);
  } else {
    flow_.used.max.x = std::max(flow_.used.max.x, bounds.left() + width);
  }
}

void Ui::set_max_width(float width) {
  Rect& bounds = flow_.bounds;
  const bool from_right = flow_.direction == Flow::Direction::left;
  // The edge where items start stays in place, which is the right one in a row from the right.
  bounds = from_right ? bounds.with_left(bounds.right() - width) : bounds.with_width(width);
  flow_.slack = 0;
}

void Ui::set_width(float width) {
  // The maximum goes first, so that the minimum finds bounds of just this width and only has to
  // extend `used`.
  set_max_width(width);
  set_min_width(width);
}

void Ui::set_min_height(float height) {
  const float bottom = flow_.bounds.top() + height;
  flow_.bounds.max.y = std::max(flow_.bounds.max.y, bottom);
  flow_.used.max.y = std::max(flow_.used.max.y, bottom);
  if (flow_.is_row()) flow_.line_height = std::max(flow_.line_height, height);
}

void Ui::set_max_height(float height) {
  flow_.bounds = flow_.bounds.with_height(height);
}

void Ui::set_height(float height) {
  set_max_height(height);
  set_min_height(height);
}

void Ui::set_spacing(Vec2 spacing) {
  edit_style().item_spacing = spacing;
  own_spacing_.reset();
}

void Ui::disable() {
  // Fades on the first call only, so parts nested in a disabled one are not faded again.
  if (enabled_) fade(style_->disabled_opacity);
  enabled_ = false;
}

Rect Ui::take(Vec2 size) {
  // Sizes that are not finite or are negative become 0 before they reach the flow.
  const Rect rect = flow_.next(max({finite_or(size.x, 0), finite_or(size.y, 0)}, {}), spacing());
  flow_.advance(rect, spacing());
  return rect;
}

Response Ui::allocate_rect(Rect rect, Sense sense) {
  flow_.advance(rect, spacing());
  return interact(rect, sense);
}

Response Ui::interact(Rect rect, Id id, Sense sense) {
  return interact_at(surface_of(*ctx_).interaction.depth(), rect, id, sense);
}

Response Ui::interact_at(std::size_t depth, Rect rect, Id id, Sense sense) {
  Surface& surface = surface_of(*ctx_);
  const Hit hit{.layer = layer_, .id = id, .rect = rect, .clip = painter_.clip(), .sense = sense};
  Response response(*ctx_, layer_, id, rect);
  surface.interaction.answer(hit, enabled_, response);
  // A rectangle that only senses hovering is answered but not added as a hit, and takes no part in
  // focus.
  if (sense != Sense::hover) {
    surface.interaction.add(depth, hit);
    surface.focus.answer(hit, surface.tracker.input, response);
  }
  return response;
}

bool Ui::contains_pointer(Rect rect) const {
  return surface_of(*ctx_).interaction.contains_pointer(layer_, rect.intersect(painter_.clip()));
}

void Ui::scroll_to(Rect rect, std::optional<Align> align) const {
  // Does nothing outside a scrolling region. If called repeatedly, the last target wins.
  if (scroll_target_) *scroll_target_ = {rect, align};
}

bool Ui::is_in_menu() const {
  return surface_of(*ctx_).menus.on_layer(layer_) != nullptr;
}

void Ui::close_menu() const {
  surface_of(*ctx_).menus.close(layer_);
}

}  // namespace zov::gui
