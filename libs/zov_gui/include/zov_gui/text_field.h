// Fields that edit a text. The caret moves by cluster; Backspace takes one character, so a mark can be
// retyped.
#pragma once

#include "zov_gui/ui.h"

namespace zov::gui {

struct TextField {
  Id id = {};  // give one to focus the field from elsewhere, or when the widgets before it come and go
  std::string_view hint = {};
  float width = 0;  // the style's unless given; never more than there is, so `infinity` fills the row
  std::optional<Font> font = {};
  std::optional<Color> color = {};
  std::optional<Margin> padding = {};
  Align align = Align::start;  // of a one-line field's text
  bool framed = true;
  bool select_all_on_focus = false;
};

// Enter and Escape give up the focus, and stay in the input for the caller to see.
Response text_field(Ui& ui, std::string& text, const TextField& field = {});
// Wraps, and grows beyond `rows` with its text. Enter breaks the line.
Response text_area(Ui& ui, std::string& text, int rows, const TextField& field = {});

// Whether a one-line field was just left with Enter.
inline bool submitted(const Response& field) {
  return field.lost_focus() && field.ctx().input().pressed(Key::enter);
}

}  // namespace zov::gui
