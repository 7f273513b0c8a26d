// The overall level of a group bus, as a row of the group detail window's grid.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player::ui::stripdetail {

// A slider from -60 to +12 dB and a button back to 0 dB. True when the user changed `gain_db`; sending the
// bus is the window's.
bool group_level_row(gui::Ui& ui, float& gain_db);

}  // namespace zov::player::ui::stripdetail
