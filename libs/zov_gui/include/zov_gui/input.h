// One frame's keyboard and pointer, as the drawing code reads them. What is consumed, nobody after sees.
#pragma once

#include <array>

#include "zov_gui/events.h"

namespace zov::gui {

inline constexpr float points_per_notch = 50;

struct ButtonState {
  bool down = false;
  // Held when the button last went down or up: a click is read with these, for a frame that takes it late
  // may no longer see them held.
  Modifiers modifiers;
  // The rest are true for one frame.
  bool pressed = false;
  bool released = false;
  bool clicked = false;  // released near where it was pressed
  bool double_clicked = false;
};

struct Pointer {
  std::optional<Vec2> pos;  // none when it is outside the window and no button is held
  Vec2 delta;               // since the last frame
  Vec2 press_origin;
  double last_move_time = 0;
  ButtonState primary;
  ButtonState secondary;
  ButtonState middle;

  bool any_down() const { return primary.down || secondary.down || middle.down; }
  bool any_pressed() const { return primary.pressed || secondary.pressed || middle.pressed; }
  bool any_clicked() const { return primary.clicked || secondary.clicked || middle.clicked; }
};

struct Input {
  WindowInfo window;
  Pointer pointer;
  Modifiers modifiers;        // held as the frame begins
  Vec2 wheel;                 // points; positive y scrolls towards the top
  Modifiers wheel_modifiers;  // held at the frame's last turn of the wheel
  // Key, text and composition events in order. Erase what you consume.
  std::vector<Event> events;
  std::vector<std::string> dropped_files;
  std::shared_ptr<const Screenshot> screenshot;
  std::array<bool, static_cast<std::size_t>(Key::count)> keys_down{};

  bool is_down(Key key) const { return keys_down[static_cast<std::size_t>(key)]; }
  // Whatever the modifiers. Repeats count.
  bool pressed(Key key) const;
  // These two match as Modifiers::satisfy does, so ask for Shift+Tab before Tab.
  bool pressed(Key key, Modifiers wanted) const;
  bool consume(Key key, Modifiers wanted = {});
  // All that was typed in this frame.
  std::string consume_text();
  // Keeps the wheel from the scroll areas around the caller.
  Vec2 consume_wheel();
};

}  // namespace zov::gui
