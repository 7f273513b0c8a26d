#include <algorithm>
#include <span>
#include <vector>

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

// What a tooltip must not meet: the places that keep them off, as this frame or the one before showed them,
// since some are drawn after the tooltip.
std::vector<Rect> kept_off(const LayerStack& layers) {
  std::vector<Rect> places;
  for (const LayerStack::Entry& entry : layers.entries()) {
    for (const auto& presence : {entry.now, entry.before}) {
      if (presence && presence->keeps_tooltips_off) places.push_back(presence->rect.expand(gap / 2));
    }
  }
  return places;
}

bool meets(Rect tooltip, std::span<const Rect> places) {
  return std::ranges::any_of(places, [&](Rect place) { return place.intersects(tooltip); });
}

// The first of the corners that meets none of the places and leaves the widget uncovered; past those, the
// first corner moved up or down clear of what it meets. Only where nothing is clear does it keep the first.
Vec2 clear_corner(Rect screen, std::span<const Vec2> corners, Vec2 size, Rect widget,
                  std::span<const Rect> places) {
  if (places.empty() || !meets(Rect::sized(corners.front(), size), places)) return corners.front();
  for (const Vec2 corner : corners.subspan(1)) {
    const Rect tooltip = Rect::sized(corner, size);
    if (!meets(tooltip, places) && !tooltip.intersects(widget)) return corner;
  }
  for (const Rect place : places) {
    // Edges that touch count as meeting, so it stands a hair past them.
    for (const float top : {place.top() - size.y - 0.5f, place.bottom() + 0.5f}) {
      const Vec2 corner = keep_inside(screen, {corners.front().x, top}, size);
      if (!meets(Rect::sized(corner, size), places)) return corner;
    }
  }
  return corners.front();
}

Vec2 corner_of(const Response& widget, const TooltipTimer::Shown& shown) {
  Surface& surface = surface_of(widget.ctx());
  const Rect screen = widget.ctx().screen();
  const Vec2 size = shown.size.value_or(Vec2{});
  const std::vector<Rect> places = kept_off(surface.layers);
  const std::optional<Rect> layer = surface.layers.previous_rect(widget.layer());
  if (layer && surface.menus.on_layer(widget.layer())) {
    // Below a menu's entry it would hide the next ones.
    const Vec2 beside = corner_beside(screen, layer->with_top(widget.rect.top()).expand({gap, 0}), size);
    if (!Rect::sized(beside, size).intersects(widget.rect) && !meets(Rect::sized(beside, size), places))
      return beside;
  }
  const Rect target = target_of(widget.rect, shown.pointer);
  const Vec2 corners[] = {
      corner_below(screen, target, size),
      keep_inside(screen, {target.left(), target.bottom()}, size),
      keep_inside(screen, {target.left(), target.top() - size.y}, size),
      corner_beside(screen, widget.rect.expand({gap, 0}), size),
      keep_inside(screen, {widget.rect.left() - gap - size.x, widget.rect.top()}, size),
  };
  return clear_corner(screen, corners, size, widget.rect, places);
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
