// Rows, columns, grids, frames and panels. A region's size is known only after its body has run, so whatever
// is centred or right-aligned goes by the size it had in the frame before, and asks for a frame if that was
// off.
#include "layout/nest.h"

#include "core/core.h"
#include "layout/grid_columns.h"

namespace zov::gui {
namespace {

// Smaller differences ask for no new frame, so that rounding alone cannot keep the repaints going.
constexpr float unnoticed = 0.1f;
constexpr float stripe_radius = 4;

Vec2 fixed_or(Vec2 fixed, Vec2 otherwise) {
  return {fixed.x > 0 ? fixed.x : otherwise.x, fixed.y > 0 ? fixed.y : otherwise.y};
}

// A margin larger than the rectangle leaves an empty one, not one turned inside out.
Rect inside(Rect rect, Margin margin) {
  const Rect inner = rect.shrink(margin);
  return {inner.min, max(inner.min, inner.max)};
}

}  // namespace

// Layer, painter, style and enabled state carry over with the copy. The own style is cleared so
// that edit_style makes a new copy and leaves the parent's alone, and the grid is cleared so that
// rows deeper inside a cell do not count as the grid's.
Ui Ui::child(Id seed, const Flow& flow) const {
  Ui child = *this;
  child.flow_ = flow;
  child.seed_ = seed;
  child.widgets_ = child.children_ = 0;
  child.own_style_ = nullptr;
  child.own_spacing_.reset();
  child.grid_ = nullptr;
  return child;
}

// Runs the body at the corner that last frame's size leads to, then asks for the slot again with
// the size just measured. The flow advances once, by the second slot. If the two corners differ,
// the content was drawn in the wrong place, and another frame is needed.
Response Ui::nest(const Nest& nest, FunctionRef<Vec2(Ui&)> fill) {
  const Id id = next_child_id();
  const auto slot_for = [&](Vec2 size) {
    const Rect slot = flow_.next(size, spacing());
    // The top is read after next, which may have wrapped to a new line.
    return nest.hangs ? Rect::sized({slot.left(), flow_.cursor.y}, size) : slot;
  };
  const bool shifts_sideways =
      flow_.is_row() ? flow_.direction == Flow::Direction::left : flow_.align != Align::start;
  std::optional<Vec2> unused;
  // In a column aligned to the start the corner does not depend on the size, so nothing is
  // remembered. Otherwise the reference is held while the body runs and adds sizes of its own, so
  // it must stay valid as `sizes` grows.
  std::optional<Vec2>& measured = flow_.is_row() || shifts_sideways ? surface_of(*ctx_).sizes[id] : unused;

  const Vec2 corner = slot_for(fixed_or(nest.size, measured.value_or(Vec2{0, flow_.line_height}))).min;
  const Vec2 room =
      fixed_or(nest.size, {available_width(), std::max(flow_.bounds.bottom() - corner.y, 0.0f)});
  Ui inner = child(id, Flow::column(Rect::sized(corner, room)));
  inner.flow_.slack = nest.size.x > 0 ? 0 : flow_.slack;
  // Without a width from an earlier frame the content would show at the wrong side for one frame,
  // so it is laid out but faded to nothing.
  const bool hidden = shifts_sideways && !measured && nest.size.x <= 0;
  if (hidden) inner.fade(0);

  // This also stores the size for the next frame. A fixed size is a minimum here: larger content
  // still counts in full.
  measured = max(fill(inner), nest.size);
  const Rect rect = slot_for(*measured);
  if (hidden || distance(rect.min, corner) > unnoticed) ctx_->request_repaint();
  flow_.advance(rect, spacing());
  return interact(rect, id.with("whole"), Sense::hover);
}

// Turns this fresh column into a row.
Vec2 Ui::fill_row(const Row& row, Body body) {
  const auto direction = row.from_right ? Flow::Direction::left : Flow::Direction::right;
  const Flow column = flow_;
  flow_ = Flow::row(column.bounds, direction, row.align, row.height > 0 ? row.height : style_->row_height);
  // A row from the right never wraps, since new lines start at the left edge.
  flow_.wrap = row.wrap && !row.from_right;
  flow_.slack = column.slack;
  flow_.grid = column.grid;
  if (row.spacing) own_spacing_ = {*row.spacing, row.wrap ? *row.spacing : spacing().y};

  std::optional<Vec2>& band = surface_of(*ctx_).sizes[seed_.with("band")];
  // Starting from last frame's tallest item lets the first items align with a taller one that
  // comes later. Lines of a wrapping row differ in height, so there it would not fit.
  if (band && !flow_.wrap) flow_.line_height = std::max(flow_.line_height, band->y);
  const float assumed = flow_.line_height;
  body(*this);
  // The tallest item is stored, not line_height, which already includes the assumed height and
  // could never shrink. With a least height of 20 and 32 assumed, a tallest item of 24 asks for a
  // repaint, and the next frame assumes 24.
  band = Vec2{0, flow_.tallest};
  const bool was_off = std::abs(std::max(flow_.tallest, flow_.least_line_height) - assumed) > unnoticed;
  if (was_off && !flow_.wrap) ctx_->request_repaint();
  return max(flow_.extent(), {row.from_right ? column.bounds.width() : 0, 0});
}

Response Ui::row(const Row& row, Body body) {
  // Reserved before the content is painted, because the stripe needs the row's final size but must
  // lie beneath it.
  const std::optional<Painter> under = grid_ ? std::optional(painter_.reserve()) : std::nullopt;
  const Response response = nest({.size = {row.width, row.height}}, [&](Ui& inner) {
    Row options = row;
    // A row within a low row is as low.
    if (row.height <= 0 && flow_.is_row())
      options.height = std::min(flow_.least_line_height, style_->row_height);
    if (grid_ && !row.spacing) options.spacing = grid_->spacing.x;
    // The grid travels on the flow, where fill_row picks it up, because child has cleared the
    // inner grid_.
    inner.flow_.grid = grid_;
    return inner.fill_row(options, body);
  });
  // Counting from 0, odd rows get a stripe: the second, the fourth and so on. Half the spacing on
  // either side makes it reach midway to the neighbouring rows.
  if (grid_ && grid_->striped && grid_->rows++ % 2 == 1) {
    under->fill(response.rect.expand({stripe_radius, grid_->spacing.y / 2}), stripe_radius, style_->stripe);
  }
  return response;
}

Response Ui::column(const Column& column, Body body) {
  return nest({.size = {column.width, column.height}, .hangs = true}, [&](Ui& inner) {
    inner.flow_.align = column.align;
    inner.flow_.stretch = column.stretch;
    if (column.spacing) inner.own_spacing_ = {style_->item_spacing.x, *column.spacing};
    body(inner);
    return inner.flow_.extent();
  });
}

Response Ui::columns(int count, FunctionRef<void(Ui&, int)> body) {
  const float gaps = style_->item_spacing.x * static_cast<float>(count - 1);
  // With 320 available, three columns and a spacing of 10, each gets (320 - 20) / 3 = 100. The
  // least width of 1 matters, since nest takes 0 as not fixed.
  const float width = std::max((available_width() - gaps) / static_cast<float>(std::max(count, 1)), 1.0f);
  return row({.align = Align::start}, [&](Ui& row) {
    for (int index = 0; index < count; ++index) {
      row.column({.width = width}, [&](Ui& column) { body(column, index); });
    }
  });
}

Response Ui::grid(const Grid& grid, Body body) {
  return nest({.hangs = true}, [&](Ui& inner) {
    std::vector<float>& widths = surface_of(*ctx_).grid_columns[inner.seed_];
    // `before` looks into `widths`, so that vector must stay untouched until the body has run. The
    // columns live on the stack, and inner.grid_ is good only during the body.
    GridColumns columns{.before = widths,
                        .spacing = grid.spacing.value_or(style_->item_spacing),
                        .min_width = grid.min_column_width,
                        .striped = grid.striped};
    inner.grid_ = &columns;
    inner.own_spacing_ = columns.spacing;
    body(inner);
    // `now` is built afresh in each frame, so columns can shrink or vanish as well as grow. Widths
    // are rounded up in fit, which makes an exact comparison stable.
    if (widths != columns.now) ctx_->request_repaint();
    widths = std::move(columns.now);
    return inner.flow_.extent();
  });
}

Response Ui::frame(const Frame& frame, Sense sense, Body body) {
  // Taken before the body runs, so that the frame's own hit is added at the depth before those of
  // its content.
  const std::size_t depth = surface_of(*ctx_).interaction.depth();
  const Response whole = nest({}, [&](Ui& inner) {
    const Painter under = inner.painter_.reserve();
    const Margin border = frame.padding + frame.margin;
    const Rect outer = inner.flow_.bounds;
    const float slack = inner.flow_.slack;
    inner.flow_ = Flow::column(inside(outer, border));
    inner.flow_.slack = slack;
    body(inner);
    const Vec2 size = max(inner.flow_.extent() + border.sum(), {frame.fill_width ? outer.width() : 0, 0});
    frame.paint(under, Rect::sized(outer.min, size).shrink(frame.margin));
    return size;
  });
  return interact_at(depth, whole.rect.shrink(frame.margin), whole.id, sense);
}

// Places content at a given rectangle without moving this flow's cursor. The response covers what
// was used, not the whole of `rect`.
Response Ui::place(Rect rect, Body body) {
  Ui inner = child(next_child_id(), Flow::column(rect));
  body(inner);
  return interact(inner.flow_.used, inner.seed_.with("whole"), Sense::hover);
}

Response Ui::place(Rect rect, Row row, Body body) {
  // Items then align within the full rectangle. In a wrapping row this height would apply to each
  // line.
  if (row.height <= 0 && !row.wrap) row.height = rect.height();
  return place(rect, [&](Ui& inner) { inner.fill_row(row, body); });
}

Response Ui::scope_with(Id scope, Id seed, Body body) {
  Ui inner = child(seed, flow_.fork());
  inner.scope_ = scope;
  // child has cleared the spacing and the grid, but a scope continues its parent's layout, so a
  // grid's rows may sit inside it.
  inner.own_spacing_ = own_spacing_;
  inner.grid_ = grid_;
  body(inner);
  flow_.join(inner.flow_, spacing());
  return inner.interact(inner.flow_.used, seed.with("whole"), Sense::hover);
}

Response Ui::enabled_if(bool enabled, Body body) {
  return scope([&](Ui& inner) {
    // Disabling the inner Ui ends with the scope. A true condition does not enable anything inside
    // a disabled parent.
    if (!enabled) inner.disable();
    body(inner);
  });
}

// Notes the room that the content needed, under the id of the panel.
Response Ui::panel(Rect rect, const Frame& frame, Body body) {
  const Margin border = frame.padding + frame.margin;
  Ui inner = child(next_child_id(), Flow::column(inside(rect, border)));
  inner.clip_to(rect);
  frame.paint(inner.painter_, rect.shrink(frame.margin));
  body(inner);
  flow_.used = flow_.used.unite(rect);
  surface_of(*ctx_).sizes[inner.seed_] = inner.flow_.extent() + border.sum();
  return interact(rect, inner.seed_.with("whole"), Sense::hover);
}

Response Ui::bottom_panel(float height, const Frame& frame, Body body) {
  // This key must be the id that panel is about to take. The reference gives last frame's size
  // now, and the size that panel has stored once it returns.
  const std::optional<Vec2>& needed = surface_of(*ctx_).sizes[seed_.with(~children_)];
  const float assumed = height > 0 ? height : needed.value_or(Vec2{}).y;
  const Rect room = available_rect();
  const Rect strip = room.with_top(std::max(room.bottom() - assumed, room.top()));
  // Cut off before the panel runs, so that whatever follows gets only the room above the strip.
  flow_.bounds.max.y = strip.top();
  const Response response = panel(strip, frame, body);
  if (height <= 0 && std::abs(needed->y - assumed) > unnoticed) ctx_->request_repaint();
  return response;
}

Response Ui::central_panel(const Frame& frame, Body body) {
  // Its ids must not depend on how many panels were cut off before it.
  Ui host = child(seed_.with("central"), flow_);
  const Response response = host.panel(available_rect(), frame, body);
  // The host works on a copy of the flow, so the room it used has to be brought back.
  flow_.used = host.flow_.used;
  return response;
}

}  // namespace zov::gui
