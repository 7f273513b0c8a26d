// Gives the pointer to one widget. It is decided before a frame from the rectangles of the frame before,
// so that a later widget wins although the earlier one asks first.
#pragma once

#include "core/input_tracker.h"
#include "zov_gui/response.h"

namespace zov::gui {

struct Hit {
  Layer layer;
  Id id;
  Rect rect;
  Rect clip;
  Sense sense = Sense::hover;
};

class Interaction {
 public:
  void begin_frame();
  // The topmost widget of the frame before; one without an id when there is none.
  Hit hit_at(Layer layer, Vec2 pos) const;
  void press(const Hit& hit, PointerButton button);
  void release(const ButtonChange& change, Vec2 press_origin);
  // After the frame's presses and releases.
  void follow(const Pointer& pointer, Layer layer_under_pointer, bool strayed);

  // A widget that is added at an earlier depth lies under those added since.
  std::size_t depth() const { return hits_.size(); }
  void add(std::size_t depth, const Hit& hit);
  void answer(const Hit& hit, bool enabled, Response& response) const;

  const std::vector<Hit>& hits() const { return hits_; }
  Layer layer_under_pointer() const { return layer_; }
  bool contains_pointer(Layer layer, Rect rect) const;
  bool is_dragging() const { return dragging_; }
  // The widget that was clicked in this frame, if any.
  const Hit& clicked() const { return frame_.clicked; }

 private:
  struct ThisFrame {
    Hit clicked;
    Id pressed;
    Id released;
    Id double_clicked;
    Id secondary_clicked;
    Id moved;
    Id drag_started;
    Id drag_ended;
    Vec2 drag_delta;
  };

  void drag_to(Vec2 pos, Vec2 press_origin);

  std::vector<Hit> hits_;
  std::vector<Hit> previous_hits_;
  ThisFrame frame_;
  std::optional<Vec2> pointer_;
  Layer layer_ = root_layer;
  Id hovered_;
  Hit held_;
  Id secondary_held_;
  bool dragging_ = false;
  Vec2 dragged_to_;
};

}  // namespace zov::gui
