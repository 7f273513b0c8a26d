/*
 * Shows a window on a layer of its own and keeps its place and size by id from frame to frame.
 * Each frame takes the stored place, applies a drag of the bare window, clamps the result to the
 * screen, lays out the title bar and body, and only then offers the resize grips. Dragging works
 * on the rect of the frame before, since this frame's rect is known only after layout. A resize is
 * written to the stored place and so shows in the next frame.
 */
#include "containers/floating.h"
#include "core/core.h"
#include "zov_gui/containers.h"
#include "zov_gui/widgets.h"

namespace zov::gui {
namespace {

constexpr float grip_reach = 4;  // on either side of an edge
constexpr float corner_grip = 14;
constexpr float title_size = 15;
constexpr float close_button_side = 24;
constexpr float cross_arm = 4.5f;

// Which edges a grip moves: -1 the left or top one, 1 the right or bottom one.
struct Grip {
  Vec2 edges;
  Cursor cursor;
};

// The corners come last, and so lie over the edges.
constexpr Grip grips[] = {
    {{-1, 0}, Cursor::resize_horizontal}, {{1, 0}, Cursor::resize_horizontal},
    {{0, -1}, Cursor::resize_vertical},   {{0, 1}, Cursor::resize_vertical},
    {{-1, -1}, Cursor::resize_falling},   {{1, 1}, Cursor::resize_falling},
    {{1, -1}, Cursor::resize_rising},     {{-1, 1}, Cursor::resize_rising},
};

struct RectAtGrab {
  Rect rect;
};

// The minimum is applied last and wins over both the maximum and the screen: a minimum width of
// 400 on a screen 300 wide gives 400.
Vec2 within_limits(Vec2 size, const Window& window, Rect screen) {
  return max(min(min(size, window.max_size), screen.size()), window.min_size);
}

// For a window from 100 to 300 across, the right edge's grip spans 296 to 304 and a right corner's
// 290 to 304. An axis that the grip does not move keeps the full widened length.
Rect grip_rect(Rect window, Vec2 edges) {
  const bool is_corner = edges.x != 0 && edges.y != 0;
  const float depth = is_corner ? corner_grip : 2 * grip_reach;
  Rect grip = window.expand(grip_reach);
  for (const int axis : {0, 1}) {
    if (edges[axis] < 0) grip.max[axis] = grip.min[axis] + depth;
    if (edges[axis] > 0) grip.min[axis] = grip.max[axis] - depth;
  }
  return grip;
}

void resize(Ui& ui, const Window& window, Rect shown, WindowPlace& place) {
  for (const Grip& grip : grips) {
    // Moving the left or top edge moves the corner, which the caller has fixed here, so only the
    // right, the bottom and their shared corner can be pulled.
    if (window.pos && (grip.edges.x < 0 || grip.edges.y < 0)) continue;
    const Id id = ui.id("grip").with(&grip - grips);
    const Response response = ui.interact(grip_rect(shown, grip.edges), id, Sense::drag).cursor(grip.cursor);
    // The size is worked out from this rect and the whole pull since the press, not added up frame
    // by frame, so an edge held back by a limit meets the pointer again on its way back.
    if (response.drag_started()) ui.memory().set(id, RectAtGrab{shown});
    if (response.drag_delta() == Vec2{}) continue;

    const Rect start = ui.memory().get<RectAtGrab>(id).rect;
    // The sign turns a pull outward into growth: the left edge pulled by -30 gives -30 * -1 = 30
    // more width, and a 0 drops the axis that the grip leaves alone.
    const Vec2 pulled = (*response.pointer() - ui.input().pointer.press_origin) * grip.edges;
    const Vec2 size = within_limits(start.size() + pulled, window, ui.ctx().screen());
    Vec2 corner = start.min;
    for (const int axis : {0, 1}) {
      if (grip.edges[axis] != 0) place.size[axis] = size[axis];
      // The opposite edge stays where it was, even when a limit cuts the size: for a window from
      // 100 to 300 held to a width of 150, the corner goes to 300 - 150 = 150.
      if (grip.edges[axis] < 0) corner[axis] = start.max[axis] - size[axis];
    }
    place.corner = corner;
    // Keeps window() from going back to the first place when the screen changes size.
    place.chosen_by_user = true;
    ui.ctx().request_repaint();
  }
}

bool close_button(Ui& ui) {
  const Response response =
      button(ui, "", {.min_size = Vec2::splat(close_button_side), .small = true, .flat = true});
  // The button has no text; the cross is two diagonal lines painted over it once its rect is
  // known.
  const Vec2 center = response.rect.center();
  const Stroke stroke{1.5f, response.hovered() ? ui.style().text : ui.style().weak_text};
  for (const Vec2 arm : {Vec2{cross_arm, cross_arm}, Vec2{cross_arm, -cross_arm}}) {
    ui.painter().line(center - arm, center + arm, stroke);
  }
  return response.clicked();
}

void title_bar(Ui& ui, const Window& window) {
  // Laid out from the right, so the close button takes its place first and the title gets the
  // width that is left.
  ui.row({.from_right = true, .height = close_button_side}, [&](Ui& row) {
    if (window.open && close_button(row)) *window.open = false;
    label(row, window.title, {.font = bold(title_size), .width = std::max(row.available_width(), 1.0f)});
  });
  separator(ui);
}

void contents(Ui& ui, const Window& window, float least_height, Body body) {
  // Measured before the title bar takes its share, as the minimum height set at the end covers the
  // title bar and the body together.
  const float room = ui.available_height();
  if (!window.title.empty()) title_bar(ui, window);
  if (window.scroll) {
    scroll_area(ui, "content", {.fill_height = window.fill_height}, body);
  } else {
    ui.column(body);
  }
  ui.set_min_height(window.fill_height ? room : least_height);
}

}  // namespace

Response window(Context& ctx, Id id, const Window& window, Body body) {
  const Layer layer{Order::middle, id};
  const Rect screen = ctx.screen();
  LayerStack& layers = surface_of(ctx).layers;
  const std::optional<Rect> before = layers.previous_rect(layer);
  const WindowPlace first_place{
      .corner = window.default_pos, .size = window.default_size, .screen = screen.size()};
  // An id seen before keeps its stored place. The reference stays good while the body opens other
  // windows, as inserting into a std::map moves no entries.
  WindowPlace& place = ctx.core().window_places.try_emplace(id, first_place).first->second;
  // One that the user has not moved or sized fits the screen as its first place would: a window opened on a
  // large screen would otherwise keep that size when the screen shrinks.
  if (!place.chosen_by_user && place.screen != screen.size()) place = first_place;

  const Rect grabbed = before.value_or(Rect{});
  // Comes before the contents, so that widgets laid out later lie over it and a drag starts only
  // where none of them takes the press.
  const Response bare = Ui(ctx, layer, id, screen).interact(grabbed, id.with("bare"), Sense::click_and_drag);
  if (bare.dragged() && !window.pos) {
    place.corner = grabbed.min + bare.drag_delta();
    place.chosen_by_user = true;
  }
  // Without a default position the window is centred, which needs its measured size and so waits
  // for the second frame.
  if (before && !place.corner) place.corner = screen.place(before->size(), Anchor::center).min;
  const Rect room =
      place.chosen_by_user ? screen : screen.intersect(surface_of(ctx).window_room.value_or(screen));
  // A position fixed by the caller is used as it is; only a stored one is kept inside the room.
  const Vec2 corner = window.pos.value_or(keep_inside(room, place.corner.value_or(Vec2{}), grabbed.size()));
  const Vec2 size = within_limits(place.size, window, room);

  Ui ui(ctx, layer, id, Rect::sized(corner, size));
  if (!before) {
    layers.raise(layer);
    ui.fade(0);  // until it is measured
  }
  Frame frame = window.frame ? *window.frame : ctx.style().window_frame();
  frame.fill_width = true;
  // The minimum is for the whole window, but the contents lie within the padding: a minimum of 100
  // with 12 of padding in all leaves 88.
  const float least_height = window.min_size.y - frame.padding.sum().y;
  Response response = bare | ui.frame(frame, [&](Ui& inner) { contents(inner, window, least_height, body); });
  response.rect = ui.used_rect();

  // Contents that need more width widen the stored size for the next frame; the half point keeps
  // rounding from doing so.
  if (response.rect.width() > size.x + 0.5f) place.size.x = std::max(place.size.x, response.rect.width());
  if (window.resizable) resize(ui, window, response.rect, place);
  // In its first frame the window is still invisible, so it does not take the pointer from what
  // lies below.
  layers.show(layer, {.rect = response.rect,
                      .reach = window.resizable ? grip_reach : 0,
                      .takes_pointer = before.has_value(),
                      .raised_by_click = true});
  return response;
}

}  // namespace zov::gui
