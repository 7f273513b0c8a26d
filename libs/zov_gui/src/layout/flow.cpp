/*
 * Places items one after another in a column or a row. next proposes a rectangle at the cursor,
 * and advance then records what was really taken, so the two are called in that order for each
 * item. The cursor says where the next item goes, while `used` grows to enclose what was placed
 * and feeds extent. fork and join let a nested part go on from the same cursor and hand its
 * progress back.
 */
#include "zov_gui/flow.h"

#include "layout/grid_columns.h"

namespace zov::gui {
namespace {

// An item that was sized to fit exactly must not wrap for a rounding error.
constexpr float wrap_tolerance = 0.01f;

// What is too large hangs over the far edge, whatever the alignment.
float inset(float room, float size, Align align) {
  return align == Align::start ? 0 : std::max(room - size, 0.0f) * fraction_of(align);
}

}  // namespace

Flow Flow::column(Rect bounds, Align align) {
  return {.align = align, .bounds = bounds, .cursor = bounds.min, .used = {bounds.min, bounds.min}};
}

Flow Flow::row(Rect bounds, Direction direction, Align align, float least_height) {
  const Vec2 start = direction == Direction::left ? bounds.right_top() : bounds.min;
  return {.direction = direction,
          .align = align,
          .bounds = bounds,
          .cursor = start,
          .used = {start, start},
          .line_height = least_height,
          .least_line_height = least_height};
}

Rect Flow::available() const {
  // Items in an aligned row are placed within the line's height, so no more than that is on offer.
  const float bottom = is_row() && align != Align::start ? cursor.y + line_height : bounds.bottom();
  if (direction == Direction::left) {
    return {{std::min(bounds.left(), cursor.x), cursor.y}, {cursor.x, std::max(bottom, cursor.y)}};
  }
  return {cursor, max(cursor, {bounds.right(), bottom})};
}

Rect Flow::next(Vec2 size, Vec2 spacing) {
  if (!is_row()) return Rect::sized({cursor.x + inset(bounds.width(), size.x, align), cursor.y}, size);

  // The first item of a line never wraps, however wide, or it would leave an empty line above it.
  // With the edge at 100, no slack and the cursor at 60, a width of 40.005 stays and 41 wraps.
  if (wrap && cursor.x > bounds.left() && cursor.x + size.x > bounds.right() + slack + wrap_tolerance) {
    cursor = {bounds.left(), cursor.y + line_height + spacing.y};
    line_height = least_line_height;
  }
  const float left = direction == Direction::left ? cursor.x - size.x : cursor.x;
  return Rect::sized({left, cursor.y + inset(line_height, size.y, align)}, size);
}

void Flow::advance(Rect rect, Vec2 spacing) {
  if (!rect.is_finite()) return;
  used = used.unite(rect);
  if (!is_row()) {
    cursor.y = std::max(cursor.y, rect.bottom() + spacing.y);
    return;
  }
  // Unlike line_height, this leaves out the least height and is not reset when a line wraps.
  tallest = std::max(tallest, rect.height());
  line_height = std::max(line_height, rect.height());
  if (direction == Direction::left) {
    cursor.x = std::min(cursor.x, rect.left() - spacing.x);
  } else if (grid) {
    // With the cursor at 20 and a right edge at 50.2, the cell needs 31. If the column was 40 wide
    // in the frame before, the cursor moves to 60, plus spacing.
    cursor.x += grid->fit(cell++, rect.right() - cursor.x);
    used.max.x = std::max(used.max.x, cursor.x);
    cursor.x += spacing.x;
  } else {
    cursor.x = std::max(cursor.x, rect.right() + spacing.x);
  }
}

void Flow::skip(float amount) {
  if (!std::isfinite(amount)) return;
  cursor[is_row() ? 0 : 1] += direction == Direction::left ? -amount : amount;
  used = used.unite({cursor, cursor});
}

Vec2 Flow::extent() const {
  Vec2 size = max(used.max - bounds.min, {});
  // The last line counts with its least height even when it holds nothing.
  if (is_row()) size.y = std::max(size.y, cursor.y + least_line_height - bounds.top());
  if (direction == Direction::left) size.x = std::max(bounds.width(), used.width());
  if (!is_row() && align != Align::start) size.x = std::max(size.x, bounds.width());
  return size;
}

Flow Flow::fork() const {
  Flow fork = *this;
  fork.used = {cursor, cursor};
  if (direction == Direction::down) fork.bounds.min.y = cursor.y;
  // A wrapping row keeps its left edge, because later lines start there again.
  if (direction == Direction::right && !wrap) fork.bounds.min.x = cursor.x;
  if (direction == Direction::left) fork.bounds.max.x = cursor.x;
  return fork;
}

void Flow::join(const Flow& fork, Vec2 spacing) {
  cursor = fork.cursor;
  line_height = fork.line_height;
  tallest = fork.tallest;
  cell = fork.cell;
  if (fork.used.size() == Vec2{}) return;
  used = used.unite(fork.used);
  // A least width or height reaches past the last item.
  const Rect& taken = fork.used;
  // An item leaves the cursor beyond its own end, but a least height moves only `used`. With the
  // cursor at 30, `used` down to 80 and a spacing of 4, the cursor goes to 84.
  if (direction == Direction::down && taken.bottom() > cursor.y) cursor.y = taken.bottom() + spacing.y;
  if (direction == Direction::right && !wrap && taken.right() > cursor.x)
    cursor.x = taken.right() + spacing.x;
  if (direction == Direction::left && taken.left() < cursor.x) cursor.x = taken.left() - spacing.x;
}

}  // namespace zov::gui
