#include "layout/nest.h"
#include "zov_base/numeric.h"
#include "zov_gui/containers.h"

namespace zov::gui {
namespace {

constexpr float bar_lane = 12;
constexpr float thin_bar = 4;
constexpr float wide_bar = 7;
constexpr float shortest_thumb = 24;
constexpr float least_height = 64;
constexpr float glide_time = 0.04f;  // the time constant with which the offset follows the wheel
constexpr float longest_glide_step = 1.0f / 30;
constexpr float unnoticed = 0.5f;

struct ScrollState {
  Vec2 offset;
  Vec2 target;
  Vec2 limit;
  float grab = 0;  // where the thumb is held, from its start

  void jump(int axis, float to) { offset[axis] = target[axis] = bounded(to, 0, limit[axis]); }
  void set_limit(Vec2 overflow) {
    for (const int axis : {0, 1}) limit[axis] = overflow[axis] > unnoticed ? overflow[axis] : 0;
    offset = min(offset, limit);
    target = min(target, limit);
  }
};

Vec2 room_for(Ui& ui, const Scroll& scroll) {
  // Within another scroll area there is always more height.
  const bool unbounded = UiAccess::scroll_target(ui) && std::isfinite(scroll.max_height);
  const float height = unbounded ? infinity : std::max(ui.available_height(), least_height);
  return min({ui.available_width(), height}, {scroll.max_width, scroll.max_height});
}

float lane_of(const Scroll& scroll) {
  return scroll.solid_bars ? scroll.solid_bars->thickness : bar_lane;
}

Vec2 lanes_of(const ScrollState& state, const Scroll& scroll) {
  if (scroll.floating_bars) return {};
  const float lane = lane_of(scroll);
  return {state.limit.y > 0 ? lane : 0, state.limit.x > 0 ? lane : 0};
}

// Only along the axes that scroll, so that outlines and glows at the sides are not cut.
Rect clip_of(Rect view, const Scroll& scroll) {
  return view.expand({scroll.horizontal ? 0 : infinity, scroll.vertical ? 0 : infinity});
}

Vec2 outer_size(Vec2 room, float slack, Vec2 needed, const Scroll& scroll) {
  const float width = scroll.horizontal ? std::min(needed.x, room.x + slack) : needed.x;
  const float height = scroll.vertical ? std::min(needed.y, room.y) : needed.y;
  return {std::max(width, room.x), scroll.fill_height ? std::max(height, room.y) : height};
}

// `item` is measured from the content's corner.
void reveal(ScrollState& state, Rect item, std::optional<Align> align, Vec2 view) {
  for (const int axis : {0, 1}) {
    const float at_start = item.min[axis];
    const float at_end = item.max[axis] - view[axis];
    state.jump(axis, align ? std::lerp(at_start, at_end, fraction_of(*align))
                           : std::min(std::max(state.offset[axis], at_end), at_start));
  }
}

void take_wheel(Input& input, const Scroll& scroll, ScrollState& state) {
  const bool sideways = scroll.horizontal && (input.wheel_modifiers.shift || state.limit.y == 0);
  for (const int turned : {0, 1}) {
    const int axis = sideways ? 0 : turned;
    const float target = bounded(state.target[axis] - input.wheel[turned], 0, state.limit[axis]);
    // At its end, an area leaves the wheel to the one around it.
    if (target == state.target[axis]) continue;
    state.target[axis] = target;
    input.wheel[turned] = 0;
  }
}

void glide(ScrollState& state, float dt) {
  state.offset = lerp(state.target, state.offset, std::exp(-std::min(dt, longest_glide_step) / glide_time));
  if (distance(state.offset, state.target) < unnoticed) state.offset = state.target;
}

void scroll_bar(Ui& ui, Id id, int axis, Rect outer, Rect view, ScrollState& state, const Scroll& scroll) {
  const int across = 1 - axis;
  const std::optional<SolidBars>& solid = scroll.solid_bars;
  Rect lane = view;
  lane.max[across] = outer.max[across];
  lane.min[across] = outer.max[across] - lane_of(scroll);
  const float margin = solid ? solid->margin : 0;
  const float length = lane.size()[axis] - 2 * margin;
  const float shortest = std::min(solid ? solid->shortest_handle : shortest_thumb, length);
  const float thumb_length = std::max(length * length / (length + state.limit[axis]), shortest);
  const float travel = std::max(length - thumb_length, 1.0f);
  const auto thumb_start = [&] {
    return lane.min[axis] + margin + travel * state.offset[axis] / state.limit[axis];
  };

  const Response response = ui.interact(lane, id.with(axis), Sense::drag);
  if (const auto pointer = response.pointer(); response.held() || response.pressed() || response.dragged()) {
    if (response.pressed()) {
      const float within = ui.input().pointer.press_origin[axis] - thumb_start();
      state.grab = within >= 0 && within <= thumb_length ? within : thumb_length / 2;
    }
    if (pointer)
      state.jump(axis,
                 ((*pointer)[axis] - state.grab - lane.min[axis] - margin) / travel * state.limit[axis]);
  }

  const bool hot = response.hovered() || response.held();
  if (solid) {
    const bool dragged = response.held() || response.dragged();
    const Color ink = ui.style().text;
    ui.painter().fill(lane, ink.faded(dragged ? 0.7f : hot ? 0.4f : 0.35f));
    Rect handle = lane.shrink(margin);
    handle.min[axis] = thumb_start();
    handle.max[axis] = handle.min[axis] + thumb_length;
    ui.painter().fill(handle, ink.faded(dragged ? 1.0f : hot ? 0.95f : 0.8f));
    return;
  }
  Rect thumb = lane;
  thumb.min[axis] = thumb_start();
  thumb.max[axis] = thumb.min[axis] + thumb_length;
  thumb.max[across] -= 2;
  thumb.min[across] = thumb.max[across] - (hot ? wide_bar : thin_bar);
  ui.painter().fill(thumb, wide_bar, ui.style().weak_text.faded(hot ? 0.85f : 0.45f));
}

Vec2 on_whole_pixels(Vec2 offset, float pixels_per_point) {
  return Vec2{std::round(offset.x * pixels_per_point), std::round(offset.y * pixels_per_point)} /
         pixels_per_point;
}

// Fills the column `ui` from its corner. A content height that is known beforehand saves a frame.
Vec2 run_scroll_area(Ui& ui, Id id, const Scroll& scroll, std::optional<float> content_height, Body body,
                     Scrolled& result) {
  ScrollState& state = ui.memory().at<ScrollState>(id);
  const bool was_at_bottom = state.target.y >= state.limit.y - unnoticed;
  const Vec2 corner = ui.max_rect().min;
  const Vec2 room = room_for(ui, scroll);
  if (scroll.offset && scroll.offset->is_finite() && *scroll.offset != state.offset) {
    state.offset = state.target = max(*scroll.offset, {});
  }
  if (content_height) state.set_limit({state.limit.x, *content_height - room.y + lanes_of(state, scroll).y});
  const Vec2 lanes = lanes_of(state, scroll);
  const Vec2 drawn_at = state.offset;

  const Vec2 origin = corner - on_whole_pixels(drawn_at, ui.ctx().pixels_per_point());
  const Vec2 inner = max(room - lanes, {});
  const float slack = std::min(ui.flow().slack, scroll.max_width - room.x);
  std::optional<ScrollTarget> wanted;
  Ui content = UiAccess::child(ui, id, Rect::sized(origin, inner));
  UiAccess::flow(content).slack = slack;
  UiAccess::scroll_target(content) = &wanted;
  content.clip_to(clip_of(Rect::sized(corner, inner), scroll));
  body(content);

  const Vec2 content_size = content.flow().extent();
  const Rect outer = Rect::sized(corner, outer_size(room, slack, content_size + lanes, scroll));
  const Rect view{corner, outer.max - lanes};
  state.set_limit((content_size - view.size()) *
                  Vec2{scroll.horizontal ? 1.0f : 0, scroll.vertical ? 1.0f : 0});
  if (scroll.stick_to_bottom && was_at_bottom) state.jump(1, state.limit.y);
  if (wanted) reveal(state, wanted->rect.translate(-origin), wanted->align, view.size());
  if (ui.contains_pointer(outer)) take_wheel(ui.input(), scroll, state);
  glide(state, ui.ctx().dt());
  for (const int axis : {0, 1}) {
    if (state.limit[axis] > 0) scroll_bar(ui, id.with("bar"), axis, outer, view, state, scroll);
  }

  const bool moving = distance(state.offset, drawn_at) > 0.01f || state.offset != state.target;
  if (moving || lanes != lanes_of(state, scroll)) ui.ctx().request_repaint();
  result = {.viewport = view, .offset = state.offset, .content_size = content_size};
  return outer.size();
}

Scrolled nest_scroll_area(Ui& ui, Id name, const Scroll& scroll, std::optional<float> content_height,
                          Body body) {
  Scrolled result;
  UiAccess::nest(ui, {.hangs = true}, [&](Ui& inner) {
    return run_scroll_area(inner, ui.id(name), scroll, content_height, body, result);
  });
  return result;
}

}  // namespace

Scrolled scroll_area(Ui& ui, Id name, const Scroll& scroll, Body body) {
  return nest_scroll_area(ui, name, scroll, std::nullopt, body);
}

Scrolled scroll_rows(Ui& ui, Id name, const Rows& rows, FunctionRef<void(Ui&, std::size_t)> row) {
  // In doubles: a float is too coarse at the far end of a long list.
  const double gap = rows.gap.value_or(ui.style().item_spacing.y);
  const double pitch = std::max(rows.height + gap, 1.0);
  const auto height = static_cast<float>(std::max(pitch * static_cast<double>(rows.count) - gap, 0.0));

  return nest_scroll_area(ui, name, rows.scroll, height, [&](Ui& list) {
    const Rect whole = list.take({list.available_width(), height});
    const auto rect_of = [&](std::size_t index) {
      const auto top = static_cast<float>(whole.top() + pitch * static_cast<double>(index));
      return whole.with_top(top).with_height(rows.height);
    };
    const auto index_at = [&](double y) { return saturate<std::size_t>((y - whole.top()) / pitch); };

    const Rect clip = list.painter().clip();
    const std::size_t last = index_at(clip.bottom());
    for (std::size_t index = index_at(clip.top()); index <= last && index < rows.count; ++index) {
      Ui cell = UiAccess::child(list, list.id("row").with(index), rect_of(index));
      row(cell, index);
    }
    if (rows.reveal) list.scroll_to(rect_of(*rows.reveal));
  });
}

}  // namespace zov::gui
