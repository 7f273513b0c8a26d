// Folds raw events into a frame's Input, and tells clicks from double clicks and drags.
#pragma once

#include <deque>

#include "zov_gui/input.h"

namespace zov::gui {

struct ButtonChange {
  Vec2 pos;
  PointerButton button = PointerButton::primary;
  bool pressed = false;
  int clicks = 0;  // of a release: 0 after a drag, 1 for a click, 2 for a double click
};

class InputTracker {
 public:
  Input input;

  // Gives the presses and releases in their order. A frame takes at most one press and one release of a
  // button, no press after keys, text or the wheel, none in the frame after a release, and at most one press
  // of a key: what comes after that waits for a later frame, so that each click reaches the control that was
  // drawn under it by then, each key is heard, and all else is taken in the order it came. Past a few hundred
  // waiting events a frame takes them all.
  std::vector<ButtonChange> begin_frame(WindowInput raw, double time);
  // Events that came with those of the frame, for the next.
  bool has_waiting() const { return !waiting_.empty(); }
  // Whether the pointer has left the spot where a button was last pressed.
  bool has_strayed() const { return strayed_; }
  // The press that is under way becomes no click.
  void forget_press();
  // The next click is a first one, however soon it comes.
  void forget_last_click() { last_click_.reset(); }

 private:
  struct Click {
    Vec2 pos;
    PointerButton button;
    double time;
  };
  // An event, and the time of the frame that it came before.
  struct Arrival {
    Event event;
    double time;
  };

  std::size_t frames_share() const;

  void move_to(Vec2 pos, double time);
  ButtonChange change_button(const PointerButtonEvent& event, double time);
  int count_clicks(const PointerButtonEvent& release, double time);
  ButtonState& state_of(PointerButton button);

  std::deque<Arrival> waiting_;
  std::optional<Click> last_click_;
  bool released_ = false;  // a button, in the frame before
  bool strayed_ = false;
  bool outside_ = false;
};

}  // namespace zov::gui
