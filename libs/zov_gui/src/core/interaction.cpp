#include "core/interaction.h"

namespace zov::gui {
namespace {

bool senses_clicks(Sense sense) {
  return sense != Sense::hover && sense != Sense::drag;
}

bool senses_drags(Sense sense) {
  return sense != Sense::hover && sense != Sense::click;
}

}  // namespace

void Interaction::begin_frame() {
  std::swap(hits_, previous_hits_);
  hits_.clear();
  frame_ = {};
}

Hit Interaction::hit_at(Layer layer, Vec2 pos) const {
  const auto top = std::find_if(previous_hits_.rbegin(), previous_hits_.rend(), [&](const Hit& hit) {
    return hit.layer == layer && hit.rect.contains(pos) && hit.clip.contains(pos);
  });
  return top == previous_hits_.rend() ? Hit{} : *top;
}

void Interaction::press(const Hit& hit, PointerButton button) {
  if (button == PointerButton::secondary) secondary_held_ = hit.id;
  if (button != PointerButton::primary) return;
  held_ = hit;
  frame_.pressed = hit.id;
  dragging_ = false;
}

void Interaction::release(const ButtonChange& change, Vec2 press_origin) {
  if (change.button == PointerButton::secondary) {
    if (change.clicks > 0) frame_.secondary_clicked = secondary_held_;
    secondary_held_ = {};
  }
  if (change.button != PointerButton::primary) return;

  frame_.released = held_.id;
  if (change.clicks == 0 && senses_drags(held_.sense)) {
    drag_to(change.pos, press_origin);
    frame_.drag_ended = held_.id;
  } else if (senses_clicks(held_.sense) && (change.clicks > 0 || held_.rect.contains(change.pos))) {
    // A plain button forgives an unsteady hand, as long as the release is on it.
    frame_.clicked = held_;
    if (change.clicks == 2) frame_.double_clicked = held_.id;
  }
  held_ = {};
  dragging_ = false;
}

void Interaction::follow(const Pointer& pointer, Layer layer_under_pointer, bool strayed) {
  pointer_ = pointer.pos;
  layer_ = layer_under_pointer;
  hovered_ = pointer_ ? hit_at(layer_, *pointer_).id : Id{};
  if (pointer_ && strayed && senses_drags(held_.sense)) drag_to(*pointer_, pointer.press_origin);
}

void Interaction::drag_to(Vec2 pos, Vec2 press_origin) {
  if (!dragging_) {
    dragging_ = true;
    dragged_to_ = press_origin;
    frame_.drag_started = held_.id;
  }
  frame_.moved = held_.id;
  frame_.drag_delta = pos - dragged_to_;
  dragged_to_ = pos;
}

void Interaction::add(std::size_t depth, const Hit& hit) {
  hits_.insert(hits_.begin() + static_cast<std::ptrdiff_t>(depth), hit);
}

bool Interaction::contains_pointer(Layer layer, Rect rect) const {
  return pointer_ && layer == layer_ && rect.contains(*pointer_);
}

void Interaction::answer(const Hit& hit, bool enabled, Response& response) const {
  const Id id = hit.id;
  const bool contains = contains_pointer(hit.layer, hit.rect.intersect(hit.clip));
  response.set(Response::has_pointer, contains);
  response.set(Response::is_enabled, enabled);
  if (!enabled) return;
  if (hit.sense == Sense::hover) return response.set(Response::is_hovered, contains && !dragging_);

  response.set(Response::is_hovered, contains && hovered_ == id && (!held_.id || held_.id == id));
  response.set(Response::was_pressed, frame_.pressed == id);
  response.set(Response::is_held, held_.id == id);
  response.set(Response::was_released, frame_.released == id);
  response.set(Response::was_clicked, frame_.clicked.id == id);
  response.set(Response::was_double_clicked, frame_.double_clicked == id);
  response.set(Response::was_secondary_clicked, frame_.secondary_clicked == id);
  response.set(Response::began_drag, frame_.drag_started == id);
  response.set(Response::ended_drag, frame_.drag_ended == id);
  // The frame of the release still counts when it brought movement, so that none is lost.
  if (frame_.moved == id && (dragging_ || frame_.drag_delta != Vec2{})) {
    response.set(Response::is_dragged, true);
    response.drag_delta_ = frame_.drag_delta;
  }
}

}  // namespace zov::gui
