// Widgets that edit a number, on the value-drag core. They write only what the user changed: a stored value
// that is out of range or off the step stays as it is until then.
#pragma once

#include "zov_base/numeric.h"
#include "zov_gui/value_drag.h"

namespace zov::gui {

struct Number {
  double step = 0;           // values are rounded to its multiples
  bool logarithmic = false;  // for a slider with both bounds above 0
  double speed = 0;          // of the box, per point dragged; a 200th of the range unless given. A
                             // logarithmic slider's box moves by the same share of its travel
  std::optional<int> decimals = {};
  std::string_view prefix = {};
  std::string_view suffix = {};
  std::function<std::string(double)> format = {};  // in place of decimals, prefix and suffix
  std::function<std::optional<double>(std::string_view)> parse = {};
  float width = 0;       // of the slider's rail, or of a box that stands alone
  float knob_inset = 0;  // from each end of the rail to the knob's centre there; the stock knob's radius if 0
  bool show_value = true;
  std::string_view label = {};  // after the slider
  bool whole = false;           // set for you when the value is of an integer type
  // In place of the stock groove and knob. Borrowed: a function, or a lambda written in the call.
  FunctionRef<void(const Ui& ui, const Response& rail, float knob_x)> paint_rail = {};
};

// A rail with a box beside it. `from` may be the greater bound.
Response slider(Ui& ui, double& value, double from, double to, const Number& number = {});
// A box: drag sideways to change it, click to type.
Response drag_value(Ui& ui, double& value, double from, double to, const Number& number = {});

// The law of both, for sliders that paint themselves.
Law law_of(double from, double to, const Number& number);

// Runs one of the two widgets on a value of another type.
template <class T, class Widget>
Response edit_as_double(T& value, Number number, Widget widget) {
  auto wide = static_cast<double>(value);
  number.whole |= std::is_integral_v<T>;
  const Response response = widget(wide, number);
  if (!response.changed()) return response;
  if constexpr (std::is_integral_v<T>) {
    value = round_to<T>(wide);
  } else {
    value = static_cast<T>(wide);
  }
  return response;
}

template <class T>
  requires(!std::is_same_v<T, double>)
Response slider(Ui& ui, T& value, double from, double to, const Number& number = {}) {
  return edit_as_double(value, number,
                        [&](double& wide, const Number& as) { return slider(ui, wide, from, to, as); });
}

template <class T>
  requires(!std::is_same_v<T, double>)
Response drag_value(Ui& ui, T& value, double from, double to, const Number& number = {}) {
  return edit_as_double(value, number,
                        [&](double& wide, const Number& as) { return drag_value(ui, wide, from, to, as); });
}

}  // namespace zov::gui
