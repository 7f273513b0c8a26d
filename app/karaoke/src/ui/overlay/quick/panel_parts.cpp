/*
 * Supplies the colours, buttons and rows that the search box's panels share. A panel first asks
 * for the height of its rows, takes that much room, and then has them painted into it, so the
 * measuring and the painting must use the same margins and row height.
 */
#include "ui/overlay/quick/panel_parts.h"

#include "ui/kit.h"

namespace zov::player::ui {
namespace {

constexpr float hint_row_height = 18;
constexpr float hint_rows_margin = 8;

}  // namespace

gui::Color header_fill() {
  return mix_color(palette().panel, palette().accent, 0.25f).faded(0.62f);
}

gui::Color band_fill() {
  return palette().ink.faded(0.5f);
}

gui::Stroke rule() {
  return {1, palette().line};
}

bool overlay_button(gui::Ui& ui, gui::Rect rect, std::string_view label, gui::Color color,
                    std::string_view tooltip) {
  const gui::Response response = ui.interact(rect, gui::Sense::click).tooltip(tooltip);
  // The tooltip decides whether this is a button at all. `entry_buttons` relies on it, passing an
  // empty one to disable a button, so a working button must bring some text.
  const bool is_live = !tooltip.empty();
  if (is_live) {
    const bool hovered = response.hovered();
    ui.painter().box(rect, 2, hovered ? veil(46, 30) : veil(18, 12),
                     {1.5f, hovered ? palette().accent : palette().line});
  }
  ui.painter().text(rect.center(), gui::Anchor::center, label, overlay_button_font, color);
  return is_live && response.clicked();
}

bool panel_close_button(gui::Ui& ui, gui::Rect panel) {
  return close_button(ui, panel.right_top() + gui::Vec2{-26, 22}, tr("ปิด (Esc)")).clicked();
}

// No rows take no room, not even for the rule. Three rows take 1 + 16 + 54 = 71.
float hint_rows_height(std::size_t rows) {
  return rows == 0 ? 0 : rule().width + 2 * hint_rows_margin + hint_row_height * static_cast<float>(rows);
}

void paint_hint_rows(const gui::Painter& painter, gui::Rect rect, std::span<const SongInfoRow> rows) {
  painter.hline(rect.left(), rect.right(), rect.top(), rule());
  // The middle of the first row, 1 + 8 + 9 = 18 below the top, since the texts are anchored by
  // their centre line.
  float y = rect.top() + rule().width + hint_rows_margin + hint_row_height / 2;
  // Only the values are clipped: they can be long, and are cut 12 before the right edge.
  const gui::Painter values = painter.clipped(rect.with_right(rect.right() - 12));
  for (const SongInfoRow& row : rows) {
    painter.text({rect.left() + 18, y}, gui::Anchor::left_center, tr(row.label), 12, palette().dim);
    values.text({rect.left() + 88, y}, gui::Anchor::left_center, row.value, 13, palette().text);
    y += hint_row_height;
  }
}

}  // namespace zov::player::ui
