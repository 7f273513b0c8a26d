/*
 * Draws a row of 36 cells whose colours depend on their place, not on the level; the level decides
 * only which are bright and which are faded.
 */
#include "ui/widgets/meter.h"

#include "synth/levels.h"
#include "ui/style/style.h"

namespace zov::player::ui {

gui::Color meter_color(float position) {
  constexpr auto green = gui::Color::rgb(60, 200, 90);
  constexpr auto yellow = gui::Color::rgb(235, 200, 50);
  constexpr auto red = gui::Color::rgb(230, 60, 50);
  // Position 0.7 is halfway from green to yellow, and 0.92 is full red. Below 0.6 the fraction is
  // negative and above 0.92 it exceeds 1, so `mix_color` has to hold it within range.
  return position < 0.8f ? mix_color(green, yellow, (position - 0.6f) / 0.2f)
                         : mix_color(yellow, red, (position - 0.8f) / 0.12f);
}

void draw_db_meter(gui::Ui& ui, float width, std::string_view label, float peak) {
  constexpr int cell_count = 36;
  constexpr float label_width = 16;
  constexpr float unlit_opacity = 0.14f;

  const gui::Painter& painter = ui.painter();
  const gui::Rect rect = ui.take({width, 18});
  const gui::Rect well = rect.shrink({label_width, 0, 2, 2});
  painter.fill(well, 3, palette().ink);
  painter.text(rect.left_center() + gui::Vec2{2, 0}, gui::Anchor::left_center, label, 12, palette().dim);

  const float lit = meter_fraction(peak);
  const gui::Vec2 cell_size{well.width() / cell_count - 2, well.height() - 4};
  for (int cell = 0; cell < cell_count; ++cell) {
    // The cell's middle, so a level of 0.5 lights the first 18 cells.
    const float position = (cell + 0.5f) / cell_count;
    painter.fill(gui::Rect::centered(well.at({position, 0.5f}), cell_size), 2,
                 meter_color(position).faded(position <= lit ? 1 : unlit_opacity));
  }
}

}  // namespace zov::player::ui
