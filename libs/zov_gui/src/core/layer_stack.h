// The layers of one OS window, back to front, with what each painted and where it lies.
#pragma once

#include <list>
#include <optional>

#include "zov_gui/draw_list.h"
#include "zov_gui/layer.h"

namespace zov::gui {

class LayerStack {
 public:
  struct Presence {
    Rect rect;
    float reach = 0;  // how far outside the rectangle it still takes the pointer
    bool takes_pointer = true;
    bool raised_by_click = false;
    bool keeps_tooltips_off = false;  // they are placed where they do not meet it
  };

  void begin_frame();
  std::vector<const DrawList*> draw_lists() const;

  DrawList& draw_list(Layer layer) { return entry(layer).drawing; }
  void show(Layer layer, const Presence& presence);
  void raise(Layer layer);
  void raise_by_click(Layer layer);

  // None when the layer was not shown in the frame before.
  std::optional<Rect> previous_rect(Layer layer) const;
  std::optional<Rect> last_rect(Id id) const;
  std::vector<VisibleLayer> visible(Order order) const;
  // By the frame before, which is what the user saw.
  Layer at(Vec2 point) const;
  // Whether a layer came, went or moved in this frame.
  bool has_changed() const;

  struct Entry {
    explicit Entry(Layer layer) : layer(layer) {}

    Layer layer;
    DrawList drawing;
    std::optional<Presence> now;
    std::optional<Presence> before;
    std::optional<Rect> last_rect;
  };
  const std::list<Entry>& entries() const { return entries_; }

 private:
  Entry& entry(Layer layer);
  std::list<Entry>::iterator top_of(Order order);

  std::list<Entry> entries_;
};

}  // namespace zov::gui
