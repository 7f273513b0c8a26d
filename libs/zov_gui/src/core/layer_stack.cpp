#include "core/layer_stack.h"

#include <utility>

namespace zov::gui {

void LayerStack::begin_frame() {
  for (Entry& entry : entries_) {
    entry.drawing.clear();
    entry.before = std::exchange(entry.now, std::nullopt);
  }
}

std::vector<const DrawList*> LayerStack::draw_lists() const {
  std::vector<const DrawList*> lists;
  for (const Entry& entry : entries_) {
    if (entry.drawing.size() > 0) lists.push_back(&entry.drawing);
  }
  return lists;
}

void LayerStack::show(Layer layer, const Presence& presence) {
  Entry& shown = entry(layer);
  shown.now = presence;
  shown.last_rect = presence.rect;
}

void LayerStack::raise(Layer layer) {
  const auto found = std::ranges::find(entries_, layer, &Entry::layer);
  if (found != entries_.end()) entries_.splice(top_of(layer.order), entries_, found);
}

void LayerStack::raise_by_click(Layer layer) {
  const Entry& clicked = entry(layer);
  if (clicked.before && clicked.before->raised_by_click) raise(layer);
}

std::optional<Rect> LayerStack::previous_rect(Layer layer) const {
  const auto found = std::ranges::find(entries_, layer, &Entry::layer);
  if (found == entries_.end() || !found->before) return std::nullopt;
  return found->before->rect;
}

std::optional<Rect> LayerStack::last_rect(Id id) const {
  for (const Entry& entry : entries_) {
    if (entry.layer.id == id && entry.last_rect) return entry.last_rect;
  }
  return std::nullopt;
}

std::vector<VisibleLayer> LayerStack::visible(Order order) const {
  std::vector<VisibleLayer> layers;
  for (const Entry& entry : entries_) {
    if (entry.layer.order == order && entry.now) layers.push_back({entry.layer, entry.now->rect});
  }
  return layers;
}

Layer LayerStack::at(Vec2 point) const {
  Layer top = root_layer;
  for (const Entry& entry : entries_) {
    const auto& seen = entry.before;
    if (seen && seen->takes_pointer && seen->rect.expand(seen->reach).contains(point)) top = entry.layer;
  }
  return top;
}

bool LayerStack::has_changed() const {
  constexpr float unnoticed = 0.1f;
  return std::ranges::any_of(entries_, [](const Entry& entry) {
    if (!entry.now || !entry.before) return entry.now || entry.before;
    return distance(entry.now->rect.min, entry.before->rect.min) > unnoticed ||
           distance(entry.now->rect.max, entry.before->rect.max) > unnoticed;
  });
}

LayerStack::Entry& LayerStack::entry(Layer layer) {
  const auto found = std::ranges::find(entries_, layer, &Entry::layer);
  return found != entries_.end() ? *found : *entries_.emplace(top_of(layer.order), layer);
}

std::list<LayerStack::Entry>::iterator LayerStack::top_of(Order order) {
  return std::ranges::find_if(entries_, [order](const Entry& entry) { return entry.layer.order > order; });
}

}  // namespace zov::gui
