#include "zov_gui/value_drag.h"

#include <fmt/core.h>

#include "zov_base/numeric.h"
#include "zov_gui/text_field.h"

namespace zov::gui {
namespace {

constexpr float default_travel = 200;
constexpr double steps_across = 100;
constexpr double steps_a_page = 10;

// While the control is typed into.
struct Typing {
  std::string at_first;
  std::string text;
};

// While a relative drag goes on, the position that it has reached. Without it, slow steps would all be
// rounded away.
struct Reached {
  double position;
};

double settled(double value, const ValueDrag& drag) {
  if (drag.step > 0) value = std::round(value / drag.step) * drag.step;
  if (drag.whole) value = std::round(value);
  return bounded(value, drag.law.low(), drag.law.high()) + 0.0;  // adding zero turns -0 into 0
}

void write(double& value, double wanted, Response& response) {
  // A value that lives in a float comes back a little off; holding still is no change.
  constexpr double float_error = 1e-7;
  if (!std::isfinite(wanted) || std::abs(wanted - value) <= std::abs(wanted) * float_error) return;
  value = wanted;
  response.mark_changed();
}

bool is_upright(const ValueDrag& drag) {
  return drag.axis == DragAxis::vertical;
}

// The position under the pointer, for `jump` and `follow`.
double position_at(const ValueDrag& drag, Rect rect, Vec2 pointer) {
  const Rect track = rect.shrink(drag.inset);
  if (is_upright(drag)) return (track.bottom() - pointer.y) / std::max(track.height(), 1.0f);
  return (pointer.x - track.left()) / std::max(track.width(), 1.0f);
}

float travel_of(Vec2 delta, const ValueDrag& drag) {
  switch (drag.axis) {
    case DragAxis::horizontal: return delta.x;
    case DragAxis::vertical: return -delta.y;
    case DragAxis::rotary: break;
  }
  return delta.x - delta.y;
}

// A drag follows the keys as they change while the button is held; one that begins or ends in the frame goes
// by those held when its button did, which the frame may have missed.
bool is_fine(const Ui& ui, const ValueDrag& drag) {
  const ButtonState& button = ui.input().pointer.primary;
  const Modifiers held = button.pressed || button.released ? button.modifiers : ui.input().modifiers;
  return drag.fine_modifier.any() && held.satisfy(drag.fine_modifier);
}

// Moves the value by `steps` of `step`, or by as many hundredths of the travel without one.
void step_by(double& value, double steps, double step, const ValueDrag& drag, Response& response) {
  const double wanted =
      step > 0 ? value + steps * step : drag.law.value(drag.law.position(value) + steps / steps_across);
  write(value, settled(wanted, drag), response);
}

void follow_pointer(const Ui& ui, Rect rect, double& value, const ValueDrag& drag, Response& response) {
  if (drag.axis == DragAxis::rotary || drag.grab == Grab::relative) {
    if (response.drag_started())
      ui.memory().set(response.id, Reached{drag.law.position(finite_or(value, 0))});
    if (!response.dragged()) return;
    const float travel = drag.travel > 0 ? drag.travel : default_travel;
    double& reached = ui.memory().at<Reached>(response.id).position;
    const double fine = is_fine(ui, drag) ? drag.fine : 1;
    reached = bounded(reached + travel_of(response.drag_delta(), drag) / travel * fine, 0, 1);
    write(value, settled(drag.law.value(reached), drag), response);
    return;
  }
  const bool moves = drag.grab == Grab::jump ? response.pressed() || response.dragged() : response.dragged();
  if (const auto pointer = response.pointer(); moves && pointer) {
    write(value, settled(drag.law.value(position_at(drag, rect, *pointer)), drag), response);
  }
}

void take_wheel(Ui& ui, double& value, const ValueDrag& drag, Response& response) {
  if (drag.wheel_step <= 0 || !response.hovered() || ui.input().wheel.y == 0) return;
  const double notches = ui.input().consume_wheel().y / points_per_notch;
  const Modifiers modifier = drag.wheel_fine_modifier.value_or(drag.fine_modifier);
  const bool fine = modifier.any() && ui.input().wheel_modifiers.satisfy(modifier);
  step_by(value, notches * (fine ? drag.fine : 1), drag.wheel_step, drag, response);
}

void take_keys(Ui& ui, double& value, const ValueDrag& drag, Response& response) {
  if (!response.has_focus()) return;
  const double step = drag.key_step > 0 ? drag.key_step : drag.wheel_step;
  const double page = drag.page_step > 0 ? drag.page_step : steps_a_page * step;
  const double pages = page > 0 ? 1 : steps_a_page;  // hundredths of the travel without a step
  const struct {
    Key key;
    double steps;
    double size;
  } keys[] = {
      {Key::up, 1, step},    {Key::right, 1, step},       {Key::down, -1, step},
      {Key::left, -1, step}, {Key::page_up, pages, page}, {Key::page_down, -pages, page},
  };
  Input& input = ui.input();
  for (const auto& [key, steps, size] : keys) {
    const bool fine = drag.fine_modifier.any() && input.consume(key, drag.fine_modifier);
    if (fine || input.consume(key)) step_by(value, steps * (fine ? drag.fine : 1), size, drag, response);
  }
}

void start_typing(Ui& ui, Id id, double value, const ValueDrag& drag) {
  const std::string offered = drag.format ? drag.format(value) : fmt::format("{}", value);
  ui.memory().set(id, Typing{.at_first = offered, .text = offered});
  ui.ctx().request_focus(id.with("typed"));
  ui.ctx().request_repaint();
}

Response typed_entry(Ui& ui, Rect rect, Id id, Typing& typing, double& value, const ValueDrag& drag) {
  std::optional<Response> field;
  ui.place(rect, Row{}, [&](Ui& inside) {
    field = text_field(inside, typing.text,
                       {.id = id.with("typed"),
                        .width = std::max(rect.width(), inside.style().control_width),
                        .padding = Margin{3, 0},
                        .align = Align::center,
                        .select_all_on_focus = true});
  });
  // The field's own response tells of every keystroke, and only the finished value is a change.
  Response response = ui.interact(rect, id, Sense::hover);
  if (field->has_focus()) return response;

  const bool cancelled = ui.input().consume(Key::escape) || !field->lost_focus();
  ui.input().consume(Key::enter);
  if (!cancelled && typing.text != typing.at_first) {
    const auto wanted = drag.parse(typing.text);
    if (wanted && std::isfinite(*wanted)) write(value, settled(*wanted, drag), response);
  }
  ui.memory().remove<Typing>(id);
  return response;
}

}  // namespace

double Law::position(double value) const {
  if (from == to || std::isnan(value)) return 0;
  switch (kind) {
    case Kind::linear: break;
    case Kind::fader: {
      const double t = bounded((value - from) / (to - from), 0, 1);
      return t * t;
    }
    case Kind::logarithmic:
      if (from <= 0 || to <= 0) break;
      return bounded(std::log(std::max(value, low()) / from) / std::log(to / from), 0, 1);
  }
  return bounded((value - from) / (to - from), 0, 1);
}

double Law::value(double position) const {
  const double t = std::isnan(position) ? 0 : bounded(position, 0, 1);
  switch (kind) {
    case Kind::linear: break;
    case Kind::fader: return std::lerp(from, to, std::sqrt(t));
    case Kind::logarithmic:
      if (from <= 0 || to <= 0) break;
      return t == 1 ? to : from * std::pow(to / from, t);
  }
  return std::lerp(from, to, t);
}

bool is_typing_value(const Ui& ui, Id id) {
  return ui.memory().find<Typing>(id) != nullptr;
}

Response value_drag(Ui& ui, Rect rect, Id id, double& value, const ValueDrag& drag) {
  if (auto* typing = ui.memory().find<Typing>(id)) return typed_entry(ui, rect, id, *typing, value, drag);

  const bool types = static_cast<bool>(drag.parse);
  const bool asked_to_type =
      types && drag.takes_keys && ui.ctx().focused() == id && ui.input().consume(Key::enter);
  Response response = ui.interact(rect, id, drag.takes_keys ? Sense::adjust : Sense::click_and_drag);
  if (!response.enabled()) return response;

  if (response.double_clicked() && drag.reset) {
    // The reset value stands as given, off the steps if it lies there: a song's own gain of -3.27 dB comes
    // back as -3.27, not as the nearest tenth.
    write(value, bounded(*drag.reset, drag.law.low(), drag.law.high()) + 0.0, response);
  } else {
    follow_pointer(ui, rect, value, drag, response);
  }
  take_wheel(ui, value, drag, response);
  take_keys(ui, value, drag, response);
  const bool clicked_to_type = drag.click_to_type && response.clicked() && !response.double_clicked();
  if (asked_to_type || (types && clicked_to_type)) start_typing(ui, id, value, drag);
  return response;
}

}  // namespace zov::gui
