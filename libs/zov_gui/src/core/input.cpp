/*
 * Lets widgets look for key presses, text and wheel turns in a frame's input, and take them so
 * that whoever asks later no longer finds them.
 */
#include "zov_gui/input.h"

#include <utility>

namespace zov::gui {
namespace {

const KeyEvent* as_press(const Event& event, Key key) {
  const auto* press = std::get_if<KeyEvent>(&event);
  // A release gives null, so it neither counts as pressed nor gets consumed.
  return press && press->pressed && press->key == key ? press : nullptr;
}

auto is_press_of(Key key, Modifiers wanted) {
  return [=](const Event& event) {
    const KeyEvent* press = as_press(event, key);
    return press && press->modifiers.satisfy(wanted);
  };
}

}  // namespace

bool Input::pressed(Key key) const {
  return std::ranges::any_of(events, [key](const Event& event) { return as_press(event, key) != nullptr; });
}

bool Input::pressed(Key key, Modifiers wanted) const {
  return std::ranges::any_of(events, is_press_of(key, wanted));
}

bool Input::consume(Key key, Modifiers wanted) {
  // Removes every matching press of the frame at once, so two presses of the same key still give a
  // single true.
  return std::erase_if(events, is_press_of(key, wanted)) > 0;
}

std::string Input::consume_text() {
  std::string typed;
  for (const Event& event : events) {
    if (const auto* text = std::get_if<TextEvent>(&event)) typed += text->text;
  }
  // Key events stay in place; only the text is taken.
  std::erase_if(events, [](const Event& event) { return std::holds_alternative<TextEvent>(event); });
  return typed;
}

Vec2 Input::consume_wheel() {
  return std::exchange(wheel, {});
}

}  // namespace zov::gui
