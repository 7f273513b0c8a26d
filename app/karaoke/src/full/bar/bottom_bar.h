// The bar along the bottom of the main window: seek strip, transport, volume, time, the beat and what comes
// next, and the strip of commands on the right.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

// The centre line of the row of buttons in a bar that fills `area`.
float bar_row_y(gui::Rect area);

void bottom_bar(gui::Ui& ui, App& app);

// The commands' part, laid out leftwards from `right` and ending no further left than `least`; gives the x
// where it ended.
float command_strip(gui::Ui& ui, App& app, float right, float row_y, float least);
// The open group's popup, over the bar.
void group_popup(gui::Ui& ui, App& app, gui::Rect bar, float row_y);

}  // namespace zov::player::ui
