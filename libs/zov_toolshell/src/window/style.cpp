#include "zov_toolshell/style.h"

namespace zov::toolshell {

gui::Style tool_style() {
  gui::Style style = gui::Style::dark();
  style.item_spacing = {8, 6};
  style.button_padding = {14, 7};
  style.row_height = 30;

  style.panel_fill = color::page;
  style.window_fill = color::card;
  style.stripe = color::card;
  style.field_fill = color::well;
  style.selection_fill = gui::Color::rgb(31, 111, 229);
  style.selection_border = {1, color::blue};
  style.text = color::text;
  // Controls at rest, under the pointer and pressed; an open list, chips and window edges stay the dark ones.
  constexpr float radius = 8;
  style.idle = {.fill = color::control, .border = thin_outline, .text = color::text, .radius = radius};
  style.hovered = {
      .fill = gui::Color::rgb(74, 76, 83), .border = {1, color::blue}, .text = color::text, .radius = radius};
  style.pressed = {
      .fill = gui::Color::rgb(90, 93, 101), .border = thin_outline, .text = color::text, .radius = radius};
  return style;
}

}  // namespace zov::toolshell
