// What the song's small windows share: a glass panel without a title bar that stands where it is told, a
// header with its close button, the lit choice buttons and the small hints.
#pragma once

#include <string_view>

#include "zov_gui/ui.h"

namespace zov::player::ui {

struct FeelWindow {
  std::string_view title;  // translated
  gui::Vec2 offset;        // of the left top corner, from the screen's left (or right, if negative) and top
  gui::Vec2 size;
  float min_width = 0;                  // of the content
  std::string_view close_tooltip = {};  // translated; the plain "close" when empty
};

// The top of a window that opens at the screen's right, clear of the key, tempo and volume box.
float below_live_box();

// Draws nothing while `open` is false; the header's close button clears it.
void feel_window(gui::Context& ctx, gui::Id id, bool& open, const FeelWindow& window, gui::Body body);

// Lit green while `lit`, as every switched-on control is. The texts are translated here, the label in its
// `meaning` when it has two.
bool choice_button(gui::Ui& ui, bool lit, std::string_view label, std::string_view tooltip, float font = 13,
                   std::string_view meaning = {});
// Translated, wrapped and dim.
void hint_text(gui::Ui& ui, std::string_view text);

}  // namespace zov::player::ui
