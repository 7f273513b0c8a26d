/*
 * Reads digit presses from the frame's events and turns them into drum styles, a stop of the
 * rhythm or the metronome's switch. A press that is acted on is erased from the events, so later
 * readers of the same input don't meet it. At most one of these actions is taken per call.
 */
#include "ui/stage/rhythm_keys.h"

#include <algorithm>
#include <optional>

#include "app/app.h"
#include "rhythm/control.h"
#include "zov_gui/context.h"

namespace zov::player::ui {
namespace {

using gui::Key;
using gui::KeyEvent;

struct DigitPress {
  std::vector<gui::Event>::iterator event;
  int digit = 0;
  gui::Modifiers modifiers;
};

// Counts on the digit keys standing in order from num0 to num9, as does the range check in
// `first_digit`.
int digit_of(Key key) {
  return static_cast<int>(key) - static_cast<int>(Key::num0);
}

// The first press of a digit, not a repeat, that `wanted` accepts.
template <class Wanted>
std::optional<DigitPress> first_digit(gui::Input& input, Wanted wanted) {
  for (auto event = input.events.begin(); event != input.events.end(); ++event) {
    const auto* key = std::get_if<KeyEvent>(&*event);
    if (!key || !key->pressed || key->repeat || key->key < Key::num0 || key->key > Key::num9) continue;
    // The digit and modifiers are copied here, so they outlast the event, which the callers erase.
    // The iterator is good for that one erase only.
    if (const DigitPress press{event, digit_of(key->key), key->modifiers}; wanted(press)) return press;
  }
  return std::nullopt;
}

// Held now, or pressed or let go within this frame: a quick press of both keys can come whole within one.
bool is_f12_held(const gui::Input& input) {
  return input.is_down(Key::f12) || std::ranges::any_of(input.events, [](const gui::Event& event) {
           const auto* key = std::get_if<KeyEvent>(&event);
           return key && key->key == Key::f12;
         });
}

}  // namespace

bool handle_f12(App& app, gui::Context& ctx) {
  auto& input = ctx.input();
  if (!is_f12_held(input)) return false;
  // Digits 1 to 9 are sought through the whole frame before 0 is: with 0 and then 3 in one frame,
  // 3 picks its style and nothing is stopped.
  if (const auto press = first_digit(input, [](const DigitPress& press) { return press.digit > 0; })) {
    input.events.erase(press->event);
    select_style(app, style_with_f12(press->digit, press->modifiers.ctrl, press->modifiers.shift));
  } else if (const auto zero = first_digit(
                 input, [](const DigitPress& press) { return press.digit == 0 && !press.modifiers.ctrl; })) {
    input.events.erase(zero->event);
    stop_rhythm(app);
  }
  return true;
}

bool style_from_keys(App& app, gui::Context& ctx) {
  auto& input = ctx.input();
  std::optional<std::size_t> style;
  const auto press = first_digit(input, [&](const DigitPress& press) {
    // `wanted` also leaves its result in `style`. The search ends at the first press it accepts,
    // so `style` belongs to the press that is returned.
    style = press.digit > 0 ? style_with_modifiers(press.digit, press.modifiers.ctrl, press.modifiers.shift,
                                                   press.modifiers.alt)
                            : std::nullopt;
    return style.has_value();
  });
  if (!press) return false;
  input.events.erase(press->event);
  select_style(app, *style);
  return true;
}

bool rhythm_keys(App& app, gui::Context& ctx) {
  // F12 goes first: F12 with Ctrl and a digit would otherwise reach `style_from_keys` as Ctrl with
  // a digit.
  if (handle_f12(app, ctx) || style_from_keys(app, ctx)) return true;
  if (!ctx.input().consume(Key::m, gui::alt)) return false;
  toggle_metronome(app);
  return true;
}

}  // namespace zov::player::ui
