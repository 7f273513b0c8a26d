#include "zov_gui/modal.h"

#include "core/core.h"
#include "zov_gui/containers.h"

namespace zov::gui {
namespace {

// The frame's size in the frame before, by which it is centred.
struct Measured {
  Vec2 size;
};

}  // namespace

bool modal(Context& ctx, Id name, bool& open, const Modal& modal, Body body) {
  if (!open) return false;
  const Layer layer{Order::foreground, name};
  LayerStack& layers = surface_of(ctx).layers;
  const Rect screen = ctx.screen();
  const bool was_typing = ctx.is_typing();
  const bool is_new = !layers.previous_rect(layer);
  if (is_new) layers.raise(layer);

  Ui ui(ctx, layer, name, screen);
  ui.painter().fill(screen, modal.scrim.value_or(scrim_veil));
  const Response scrim = ui.interact(screen, name.with("scrim"), Sense::click);

  Measured& measured = ctx.memory().at<Measured>(name);
  if (is_new) ui.fade(0);  // measured unseen first
  const Rect at = Rect::centered(screen.center(), measured.size);
  const Frame frame = modal.frame.value_or(ctx.style().window_frame());
  Vec2 size;
  // Its room does not depend on where it lies, so that the size it is measured at holds.
  const Vec2 room{std::min(modal.max_width, screen.width()), screen.height()};
  ui.place(Rect::sized(at.min, room),
           [&](Ui& inside) { size = inside.frame(frame, Sense::click, body).rect.size(); });
  if (distance(size, measured.size) > 0.5f) {
    measured.size = size;
    ctx.request_repaint();
  }
  layers.show(layer, {.rect = screen});

  const bool escaped = modal.close_on_escape && !was_typing && ctx.input().consume(Key::escape);
  if (escaped || (modal.close_on_backdrop && scrim.clicked())) {
    open = false;
    ctx.memory().remove<Measured>(name);
    ctx.request_repaint();
  }
  return open;
}

Response scrim(Context& ctx, Id name, Order order, Color veil) {
  return area(ctx, name, {.order = order},
              [&](Ui& ui) { ui.painter().fill(ui.take(ctx.screen().size()), veil); });
}

}  // namespace zov::gui
