// How a number is changed by the pointer, the wheel and the keys: the one core of faders, knobs, sliders and
// number boxes. A control paints itself; the core senses its rectangle and writes the value.
#pragma once

#include <functional>
#include <optional>

#include "zov_gui/ui.h"

namespace zov::gui {

// Where a value lies along a control, as a position from 0 (the left, the bottom, or the start of a knob's
// turn) to 1, and back. `from` lies at 0 and may be the greater bound.
struct Law {
  enum class Kind : std::uint8_t { linear, fader, logarithmic };

  Kind kind = Kind::linear;
  double from = 0;
  double to = 1;

  static constexpr Law linear(double from, double to) { return {Kind::linear, from, to}; }
  // Decibels on a fader: the position is the square of the linear one, which leaves most of the travel to
  // the top of the range. With -60 and +12, 0 dB lies at 25/36.
  static constexpr Law fader(double floor_db, double top_db) { return {Kind::fader, floor_db, top_db}; }
  // Equal ratios take equal travel, as frequencies want. Both bounds are above 0.
  static constexpr Law logarithmic(double from, double to) { return {Kind::logarithmic, from, to}; }

  double low() const { return std::min(from, to); }
  double high() const { return std::max(from, to); }
  // Both are bounded: a value outside the range lies at its nearer end.
  double position(double value) const;
  double value(double position) const;
};

enum class DragAxis : std::uint8_t {
  horizontal,
  vertical,  // up is more
  rotary,    // a knob: always relative; up and right are more
};

enum class Grab : std::uint8_t {
  jump,      // a press puts the value under the pointer, and it follows: a slider's rail
  follow,    // once the pointer has moved past the drag threshold, the value is the one under it: a fader
  relative,  // the value moves with the pointer's travel from where it was: a knob or a number box
};

struct ValueDrag {
  Law law = {};
  DragAxis axis = DragAxis::horizontal;
  Grab grab = Grab::jump;
  Margin inset = {};   // from the rectangle to where positions 0 and 1 lie, for `jump` and `follow`
  float travel = 0;    // points of a relative drag across the whole law; 200 unless given
  double step = 0;     // values are rounded to its multiples
  bool whole = false;  // and to whole numbers
  std::optional<double> reset =
      {};  // where a double click puts the value, once the button is up, off the steps or not
  // Steps in the value's own unit. The wheel's is per notch, and without one the wheel is left to what lies
  // around the control.
  double wheel_step = 0;
  double key_step = 0;   // the arrow keys; the wheel's step unless given, or else a hundredth of the travel
  double page_step = 0;  // Page Up and Page Down; ten arrow steps unless given
  double fine = 0.2;     // the steps and a relative drag are this much while `fine_modifier` is held
  Modifiers fine_modifier = ctrl;
  std::optional<Modifiers> wheel_fine_modifier;  // the wheel's own, where it differs from the keys'
  bool click_to_type = false;  // a click that is no drag opens typed entry, as on a number box
  // A press gives it the keyboard: the arrow and Page keys, and Enter for typed entry. Without, the pointer
  // and the wheel alone move it, and the keys stay with the screen's shortcuts.
  bool takes_keys = true;
  // Typed entry, over the rectangle: opened by Enter while the control has the keyboard, or by a click with
  // `click_to_type`. Without a parser there is none. Escape or a text that does not parse changes nothing.
  std::function<std::string(double)> format = {};
  std::function<std::optional<double>(std::string_view)> parse = {};
};

// Senses `rect` under `id` and writes `value` from what the user does there: the drag of `drag.grab`, the
// wheel while hovered, a double click, and arrow and Page keys once a press has given it the keyboard (up and
// right are more), unless `takes_keys` is off.
// `changed()` tells of a new value; `held()`, `dragged()` and `released()` tell of the gesture, so that a
// caller that sends to a device can send once, at its end.
Response value_drag(Ui& ui, Rect rect, Id id, double& value, const ValueDrag& drag);

// Whether the control is showing its typed entry; it paints nothing of its own then.
bool is_typing_value(const Ui& ui, Id id);

// Paints a control from its response and the value's position, 0 to 1. Borrowed: write it in the call.
using PaintValue = FunctionRef<void(const Ui& ui, const Response& response, float position)>;

struct Fader {
  Vec2 size = {28, 160};
  PaintValue paint = {};  // in place of the stock groove and cap
};

// Upright. A mixer's fader takes `Grab::follow`, so that only a drag moves it.
Response fader(Ui& ui, double& value, ValueDrag drag, const Fader& fader = {});

struct Knob {
  float diameter = 36;
  PaintValue paint = {};  // in place of the stock arc
};

// Turned by a relative drag, up or right.
Response knob(Ui& ui, double& value, ValueDrag drag, const Knob& knob = {});

}  // namespace zov::gui
