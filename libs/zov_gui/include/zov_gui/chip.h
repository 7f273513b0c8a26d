// A small button that is lit while it is on: one of a few choices, or a switch. Its looks are the style's
// `chip` and `chip_on`.
#pragma once

#include "zov_gui/widgets.h"

namespace zov::gui {

// What `button` leaves unset comes from the chip's look. The caller changes the state.
Response chip(Ui& ui, std::string_view text, bool on, Button button = {});

// Lit while `current` is `value`; a click makes it so, and a click on the lit one changes nothing.
template <class T>
Response choice_chip(Ui& ui, std::string_view text, T& current, const std::type_identity_t<T>& value,
                     const Button& button = {}) {
  return choose_on_click(chip(ui, text, current == value, button), current, value);
}

// A click flips `on`.
Response toggle_chip(Ui& ui, std::string_view text, bool& on, const Button& button = {});

}  // namespace zov::gui
