/*
 * Dresses the ordinary button in the style's chip looks where the caller has set nothing, with a
 * variant that flips a bool.
 */
#include "zov_gui/chip.h"

namespace zov::gui {

Response chip(Ui& ui, std::string_view text, bool on, Button button) {
  const Style& style = ui.style();
  const Look& look = on ? style.chip_on : style.chip;
  button.font = button.font.value_or(style.chip_font);
  button.color = button.color.value_or(look.text);
  button.fill = button.fill.value_or(look.fill);
  button.stroke = button.stroke.value_or(look.border);
  button.radius = button.radius.value_or(look.radius);
  if (button.min_size.y == 0 && !button.small) button.min_size.y = style.chip_height;
  return gui::button(ui, text, button);
}

Response toggle_chip(Ui& ui, std::string_view text, bool& on, const Button& button) {
  Response response = chip(ui, text, on, button);
  // The chip has already been painted with the old state, so the flip shows from the next frame.
  if (response.clicked()) {
    on = !on;
    response.mark_changed();
  }
  return response;
}

}  // namespace zov::gui
