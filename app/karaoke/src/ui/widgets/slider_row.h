// The player's slider: a painted track, with a number box beside it unless `show_value` is off.
#pragma once

#include "zov_gui/numbers.h"

namespace zov::player::ui {

// `from` may be the greater bound. The value is written only when the user changes it.
gui::Response slider_row(gui::Ui& ui, double& value, double from, double to, const gui::Number& number = {});

template <class T>
  requires(!std::is_same_v<T, double>)
gui::Response slider_row(gui::Ui& ui, T& value, double from, double to, const gui::Number& number = {}) {
  return gui::edit_as_double(
      value, number, [&](double& wide, const gui::Number& as) { return slider_row(ui, wide, from, to, as); });
}

}  // namespace zov::player::ui
