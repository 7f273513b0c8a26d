#include "core/input_tracker.h"

#include "zov_base/overloaded.h"

namespace zov::gui {
namespace {

constexpr float click_radius = 5;
constexpr double double_click_time = 0.35;

}  // namespace

std::vector<ButtonChange> InputTracker::begin_frame(WindowInput raw, double time) {
  Pointer& pointer = input.pointer;
  if (outside_ && !pointer.any_down()) pointer.pos.reset();
  pointer.delta = {};
  for (ButtonState* button : {&pointer.primary, &pointer.secondary, &pointer.middle}) {
    *button = {.down = button->down};
  }
  input.window = raw.window;
  input.modifiers = raw.modifiers;
  input.wheel = {};
  input.events.clear();
  input.dropped_files = std::move(raw.dropped_files);
  input.screenshot = std::move(raw.screenshot);

  std::vector<ButtonChange> changes;
  const Overloaded take{
      [&](const PointerMoved& event) { move_to(event.pos, time); },
      [&](const PointerButtonEvent& event) { changes.push_back(change_button(event, time)); },
      [&](const PointerLeft&) { outside_ = true; },
      [&](const WheelEvent& event) { input.wheel += event.notches * points_per_notch; },
      [&](const KeyEvent& event) {
        input.keys_down[static_cast<std::size_t>(event.key)] = event.pressed;
        input.events.emplace_back(event);
      },
      [&](const auto& text) { input.events.emplace_back(text); },
  };
  for (const Event& event : raw.events) std::visit(take, event);

  if (outside_ && !pointer.any_down() && changes.empty()) pointer.pos.reset();
  if (!input.window.focused) input.keys_down = {};
  return changes;
}

void InputTracker::forget_press() {
  strayed_ = true;
  input.pointer.primary = {.down = input.pointer.primary.down};
}

void InputTracker::move_to(Vec2 pos, double time) {
  Pointer& pointer = input.pointer;
  outside_ = !Rect::sized({}, input.window.size).contains(pos);
  if (pointer.pos == pos) return;
  pointer.delta += pos - pointer.pos.value_or(pos);
  pointer.pos = pos;
  pointer.last_move_time = time;
  if (pointer.any_down() && distance(pos, pointer.press_origin) > click_radius) strayed_ = true;
}

ButtonChange InputTracker::change_button(const PointerButtonEvent& event, double time) {
  move_to(event.pos, time);
  ButtonChange change{.pos = event.pos, .button = event.button, .pressed = event.pressed};
  ButtonState& button = state_of(event.button);
  if (event.pressed) {
    if (!input.pointer.any_down()) {
      input.pointer.press_origin = event.pos;
      strayed_ = false;
    }
    button.pressed = true;
  } else if (button.down) {
    change.clicks = count_clicks(event, time);
    button.released = true;
    button.clicked |= change.clicks > 0;
    button.double_clicked |= change.clicks == 2;
  }
  button.down = event.pressed;
  return change;
}

int InputTracker::count_clicks(const PointerButtonEvent& release, double time) {
  const bool is_second = last_click_ && last_click_->button == release.button &&
                         time - last_click_->time <= double_click_time &&
                         distance(last_click_->pos, release.pos) <= click_radius;
  last_click_.reset();
  if (strayed_) return 0;
  if (is_second) return 2;
  last_click_ = Click{release.pos, release.button, time};
  return 1;
}

ButtonState& InputTracker::state_of(PointerButton button) {
  Pointer& pointer = input.pointer;
  if (button == PointerButton::primary) return pointer.primary;
  return button == PointerButton::secondary ? pointer.secondary : pointer.middle;
}

}  // namespace zov::gui
