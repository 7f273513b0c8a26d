// The tuning plate of one drum piece: tune, decay and punch on an amp-style plate.
#pragma once

#include "zov_gui/ui.h"

namespace zov::player::ui::stripdetail {

// Tune in cents (-600 to 600), decay in ms (40 to 1500, the drum's own ring at the top) and punch in dB
// (0 to 12, 0 = off). Returns whether the user changed one of them; the caller applies it.
bool drum_tune_knob(gui::Ui& ui, gui::Id id, float width, float& tune, float& decay, float& punch);

}  // namespace zov::player::ui::stripdetail
