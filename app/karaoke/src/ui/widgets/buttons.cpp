/*
 * Builds the choice card on the stock chip and draws the close button by hand. Both close buttons
 * share one painter and differ only in how they get their rectangle; the response they return
 * carries the click to the caller.
 */
#include "ui/widgets/buttons.h"

#include "ui/style/style.h"
#include "zov_gui/icons.h"

namespace zov::player::ui {
namespace {

gui::Response paint_close_button(const gui::Ui& ui, const gui::Response& response, std::string_view tooltip) {
  const gui::Painter& painter = ui.painter();
  if (response.hovered()) painter.fill(response.rect, 2, palette().raised);
  painter.text(response.rect.center(), gui::Anchor::center, icon::close, 14,
               response.hovered() ? palette().text : palette().dim);
  return response.tooltip(tooltip);
}

}  // namespace

gui::Response choice_card(gui::Ui& ui, std::string_view title, bool selected, std::string_view description) {
  return chip(ui, title, selected, {.font = ui.style().font, .min_size = {84, 30}, .tooltip = description});
}

gui::Response close_button(gui::Ui& ui, std::string_view tooltip) {
  return paint_close_button(ui, ui.allocate(close_button_size, gui::Sense::click), tooltip);
}

// Works out its own rectangle instead of allocating one: a centre of (100, 50) gives 86 to 114
// across and 36 to 64 down.
gui::Response close_button(gui::Ui& ui, gui::Vec2 center, std::string_view tooltip) {
  const auto rect = gui::Rect::centered(center, close_button_size);
  return paint_close_button(ui, ui.interact(rect, gui::Sense::click), tooltip);
}

}  // namespace zov::player::ui
