#include "containers/floating.h"
#include "core/core.h"
#include "zov_gui/containers.h"

namespace zov::gui {
namespace {

struct DraggedBy {
  Vec2 offset;
};

}  // namespace

Response area(Context& ctx, Id id, const Area& area, Body body) {
  const Layer layer{area.order, id};
  const std::optional<Rect> before = surface_of(ctx).layers.previous_rect(layer);
  const Vec2 size = before ? before->size() : Vec2{};
  const Vec2 point = area.pos.value_or(ctx.screen().at(area.anchor)) + area.offset;
  const Vec2 home = Rect::anchored(point, area.anchor, size).min;
  Vec2 corner = home + ctx.memory().get<DraggedBy>(id).offset;
  if (area.keep_on_screen) corner = keep_inside(ctx.screen(), corner, size);

  const Sense solid = area.movable ? Sense::click_and_drag : Sense::click;
  const Response response = show_floating(ctx,
                                          {.layer = layer,
                                           .scope = id,
                                           .corner = corner,
                                           .size = before ? std::optional(size) : std::nullopt,
                                           .min_width = area.min_width,
                                           .max_width = area.max_width,
                                           .sense = area.click_through ? Sense::hover : solid,
                                           .raised_by_click = area.movable,
                                           .keeps_tooltips_off = area.keeps_tooltips_off},
                                          area.frame, body);
  if (response.drag_delta() != Vec2{}) {
    ctx.memory().set(id, DraggedBy{corner + response.drag_delta() - home});
    ctx.request_repaint();
  }
  return response;
}

}  // namespace zov::gui
