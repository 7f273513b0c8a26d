#include "containers/floating.h"

#include "core/core.h"
#include "layout/nest.h"

namespace zov::gui {

Response show_floating(Context& ctx, const Floating& floating, const Frame& frame, Body body) {
  const Rect screen = ctx.screen();
  const float max_width = std::max(std::min(floating.max_width, screen.width()), floating.min_width);
  const float width = std::clamp(floating.size.value_or(Vec2{}).x, floating.min_width, max_width);
  Ui ui(ctx, floating.layer, floating.scope, Rect::sized(floating.corner, {width, screen.height()}));
  UiAccess::flow(ui).slack = max_width - width;

  LayerStack& layers = surface_of(ctx).layers;
  if (!floating.size) {
    layers.raise(floating.layer);
    ui.fade(0);
    ctx.request_repaint();
  }
  const Response response = ui.frame(frame, floating.sense, [&](Ui& content) {
    content.set_min_width(floating.min_width - (frame.padding + frame.margin).sum().x);
    body(content);
  });
  layers.show(floating.layer, {.rect = ui.used_rect(),
                               .takes_pointer = floating.size && floating.sense != Sense::hover,
                               .raised_by_click = floating.raised_by_click,
                               .keeps_tooltips_off = floating.keeps_tooltips_off});
  return response;
}

Vec2 keep_inside(Rect screen, Vec2 corner, Vec2 size) {
  return max(min(corner, screen.max - size), screen.min);
}

Vec2 corner_beside(Rect screen, Rect target, Vec2 size) {
  const bool fits_right = target.right() + size.x <= screen.right();
  return keep_inside(screen, {fits_right ? target.right() : target.left() - size.x, target.top()}, size);
}

Vec2 corner_below(Rect screen, Rect target, Vec2 size) {
  const float room_below = screen.bottom() - target.bottom();
  const bool above = size.y > room_below && target.top() - screen.top() > room_below;
  return keep_inside(screen, {target.left(), above ? target.top() - size.y : target.bottom()}, size);
}

}  // namespace zov::gui
