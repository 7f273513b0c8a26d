/*
 * Wraps a caller's content in a small framed window, with a title and close button above it. The
 * caller keeps the open flag and lends it by reference: the window is skipped while the flag is
 * false, and the close button gets the same flag to change. The choice buttons and hints translate
 * their own text, whereas a window's title is drawn as it is given.
 */
#include "full/songfeel/feel_shell.h"

#include "ui/kit.h"
#include "ui/stage/stage.h"
#include "ui/widgets/lent_rows.h"

namespace zov::player::ui {

float below_live_box() {
  return live_box_bottom() + 12;
}

void feel_window(gui::Context& ctx, gui::Id id, bool& open, const FeelWindow& window, gui::Body body) {
  if (!open) return;
  const gui::Rect screen = ctx.screen();
  // The sign of the offset picks the edge it counts from. On a screen from 0 to 1280, -420 puts
  // the left side at 860 and 420 puts it at 420.
  const float x = window.offset.x < 0 ? screen.right() + window.offset.x : screen.left() + window.offset.x;
  gui::window(
      ctx, id,
      {.frame = panel_frame(),
       .default_pos = gui::Vec2{x, screen.top() + window.offset.y},
       .default_size = window.size},
      [&](gui::Ui& ui) {
        ui.set_min_width(window.min_width);
        ui.row([&](gui::Ui& row) {
          gui::label(row, window.title, 16, palette().text);
          row.row_from_right([&](gui::Ui& right) { window_close_button(right, open, window.close_tooltip); });
        });
        body(ui);
      });
}

bool choice_button(gui::Ui& ui, bool lit, std::string_view label, std::string_view tooltip, float font,
                   std::string_view meaning) {
  return chip(ui, tr(label, meaning), lit, {.font = font, .min_size = {0, 28}, .tooltip = tr(tooltip)})
      .clicked();
}

void hint_text(gui::Ui& ui, std::string_view text) {
  gui::label(ui, tr(text), {.font = 11.5f, .color = palette().dim, .overflow = gui::Overflow::wrap});
}

}  // namespace zov::player::ui
