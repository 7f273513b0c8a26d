#include "containers/floating.h"
#include "core/core.h"
#include "zov_gui/widgets.h"

namespace zov::gui {
namespace {

constexpr Layer tooltip_layer{Order::tooltip, "tooltip"};
constexpr Margin padding{10, 6};
constexpr float gap = 6;
constexpr float pointer_height = 18;
// Past this size a widget's edge is too far from where the user is looking.
constexpr Vec2 small_widget{240, 64};

Rect target_of(Rect widget, Vec2 pointer) {
  Rect target = widget;
  if (widget.width() > small_widget.x) target.min.x = pointer.x;
  if (widget.height() > small_widget.y) target = Rect::sized(pointer, {0, pointer_height});
  return target.expand({0, gap});
}

Vec2 corner_of(const Response& widget, const TooltipTimer::Shown& shown) {
  Surface& surface = surface_of(widget.ctx());
  const Rect screen = widget.ctx().screen();
  const Vec2 size = shown.size.value_or(Vec2{});
  const std::optional<Rect> layer = surface.layers.previous_rect(widget.layer());
  if (layer && surface.menus.on_layer(widget.layer())) {
    // Below a menu's entry it would hide the next ones.
    const Vec2 beside = corner_beside(screen, layer->with_top(widget.rect.top()).expand({gap, 0}), size);
    if (!Rect::sized(beside, size).intersects(widget.rect)) return beside;
  }
  return corner_below(screen, target_of(widget.rect, shown.pointer), size);
}

}  // namespace

Response Response::tooltip(std::string_view text) const {
  if (text.empty()) return *this;
  if (ctx_->core().records_tooltips) {
    surface_of(*ctx_).tooltip_texts.push_back({std::string(text), layer_, id, rect});
  }
  return tooltip([text](Ui& ui) { label(ui, text); });
}

Response Response::tooltip(Body body) const {
  if (enabled() ? !hovered() : !contains_pointer()) return *this;
  Surface& surface = surface_of(*ctx_);
  const Pointer& pointer = surface.tracker.input.pointer;
  if (pointer.any_down() || surface.menus.opened_from(layer_)) return *this;
  TooltipTimer::Shown* shown = surface.tooltip.claim(id, rect, *pointer.pos, ctx_->time());
  if (!shown) return *this;

  Frame frame = ctx_->style().menu_frame();
  frame.padding = padding;
  const Floating floating{.layer = tooltip_layer,
                          .scope = id.with("tooltip"),
                          .corner = corner_of(*this, *shown),
                          .size = shown->size,
                          .max_width = ctx_->style().tooltip_width,
                          .sense = Sense::hover};
  shown->size = show_floating(*ctx_, floating, frame, body).rect.size();
  return *this;
}

}  // namespace zov::gui
