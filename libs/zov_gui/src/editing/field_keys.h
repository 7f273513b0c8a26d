// What the keyboard does in a focused text field.
#pragma once

#include "editing/text_editor.h"
#include "zov_gui/context.h"

namespace zov::gui {

struct FieldState {
  TextEditor editor;
  std::string composition;      // what an input method is still working on
  std::optional<float> column;  // the x that Up and Down keep to
  float scroll = 0;
  double last_touched = 0;  // the caret blinks from here
  bool had_focus = false;
  bool dragging_selects = false;
};

enum class KeyOutcome { untouched, edited, left };

// Consumes the frame's events that the field understands. `lay_out` gives the rows of a text as the field
// shows it.
KeyOutcome handle_field_keys(Context& ctx, FieldState& state, bool multiline,
                             FunctionRef<TextLayout(std::string_view)> lay_out);

}  // namespace zov::gui
