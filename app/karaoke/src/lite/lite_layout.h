// The lite player's main window: the stage or a lite page above a bar of big buttons, the close button with
// its confirmation, and the toasts.
#pragma once

#include <span>
#include <string_view>

namespace zov::gui {
class Ui;
}

namespace zov::player {
class App;
}

namespace zov::player::lite {

void lite_bar_ui(App& app, gui::Ui& root);

// How much the bar's buttons, their labels and the gaps between them shrink so that the row fits `room`:
// 1 when it fits as it is. Widths are of the labels at their full size, in points.
struct BarRow {
  std::span<const float> labels;  // of the big buttons
  float key_label = 0;
  int gaps = 0;
  int separators = 0;
  float padding = 0;  // on either side of a button's label
};
float bar_scale(const BarRow& row, float room);

}  // namespace zov::player::lite
