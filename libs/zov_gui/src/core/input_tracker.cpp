#include "core/input_tracker.h"

#include <algorithm>

#include "zov_base/overloaded.h"

namespace zov::gui {
namespace {

constexpr float click_radius = 5;
constexpr double double_click_time = 0.35;
// Input that comes faster than frames take it, as from a program that sends it, would otherwise wait longer
// and longer: past this many waiting buttons, keys, texts and wheel turns a frame takes all that waits. The
// pointer's moves do not count: a mouse reports up to a thousand a second, and a frame takes every move up to
// the next button or key anyway, so they never pile up by themselves.
constexpr std::size_t most_waiting = 256;

const PointerButtonEvent* as_button(const Event& event) {
  return std::get_if<PointerButtonEvent>(&event);
}

// What a press must not overtake: a key or text for the field that has the keyboard, or the wheel for what
// lies under the pointer, all of them as they were before the click.
bool is_told(const Event& event) {
  return std::holds_alternative<KeyEvent>(event) || std::holds_alternative<TextEvent>(event) ||
         std::holds_alternative<CompositionEvent>(event) || std::holds_alternative<WheelEvent>(event);
}

const KeyEvent* as_key_press(const Event& event) {
  const auto* key = std::get_if<KeyEvent>(&event);
  return key && key->pressed ? key : nullptr;
}

}  // namespace

// A press waits for a frame drawn after the click before it, which may have closed or opened what lies under
// the pointer: a press finds its control among what the frame before drew. A key waits for the frame after
// another, as a shortcut may end what a frame does with its keys; but the repeats of a key held down go with
// the frame that they come in, so that a slow frame acts on them once, as on the key, and none is left over
// to act after the key is let go.
std::size_t InputTracker::frames_share() const {
  const auto moves = std::ranges::count_if(
      waiting_, [](const Arrival& arrival) { return std::holds_alternative<PointerMoved>(arrival.event); });
  if (waiting_.size() - static_cast<std::size_t>(moves) > most_waiting) return waiting_.size();
  bool told = false;
  bool keyed = false;
  for (std::size_t taken = 0; taken < waiting_.size(); ++taken) {
    const Event& event = waiting_[taken].event;
    const PointerButtonEvent* button = as_button(event);
    const KeyEvent* key = as_key_press(event);
    if (button && button->pressed && (told || released_)) return taken;
    if (button && !button->pressed) return taken + 1;
    if (key && !key->repeat && keyed) return taken;
    told = told || is_told(event);
    keyed = keyed || key;
  }
  return waiting_.size();
}

std::vector<ButtonChange> InputTracker::begin_frame(WindowInput raw, double time) {
  Pointer& pointer = input.pointer;
  if (outside_ && !pointer.any_down()) pointer.pos.reset();
  pointer.delta = {};
  for (ButtonState* button : {&pointer.primary, &pointer.secondary, &pointer.middle}) {
    *button = {.down = button->down, .modifiers = button->modifiers};
  }
  input.window = raw.window;
  input.modifiers = raw.modifiers;
  input.wheel = {};
  input.wheel_modifiers = {};
  input.events.clear();
  input.dropped_files = std::move(raw.dropped_files);
  input.screenshot = std::move(raw.screenshot);

  for (Event& event : raw.events) waiting_.push_back({std::move(event), time});
  std::vector<ButtonChange> changes;
  // Each as of the frame that it came before, so that two clicks that came together make a double click.
  double at = time;
  const Overloaded take{
      [&](const PointerMoved& event) { move_to(event.pos, at); },
      [&](const PointerButtonEvent& event) { changes.push_back(change_button(event, at)); },
      [&](const PointerLeft&) { outside_ = true; },
      [&](const WheelEvent& event) {
        input.wheel += event.notches * points_per_notch;
        input.wheel_modifiers = event.modifiers;
      },
      [&](const KeyEvent& event) {
        input.keys_down[static_cast<std::size_t>(event.key)] = event.pressed;
        input.events.emplace_back(event);
      },
      [&](const auto& text) { input.events.emplace_back(text); },
  };
  bool released = false;
  for (std::size_t share = frames_share(); share > 0; --share) {
    at = waiting_.front().time;
    const PointerButtonEvent* button = as_button(waiting_.front().event);
    released = released || (button && !button->pressed);
    std::visit(take, waiting_.front().event);
    waiting_.pop_front();
  }
  released_ = released;

  if (outside_ && !pointer.any_down() && changes.empty()) pointer.pos.reset();
  if (!input.window.focused) input.keys_down = {};
  return changes;
}

void InputTracker::forget_press() {
  strayed_ = true;
  input.pointer.primary = {.down = input.pointer.primary.down, .modifiers = input.pointer.primary.modifiers};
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
  button.modifiers = event.modifiers;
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
