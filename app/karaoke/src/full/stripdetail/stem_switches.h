// The switch and the ready-made sound at the head of a stem's effects.
#pragma once

#include <cstddef>

#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player::ui::stripdetail {

// A chip that switches the stem's effects on and off, keeping their settings, and a button that replaces
// the effects and `eq` with the full sound of `role` (`gear::amp_preset`). True when either changed them.
bool insert_fx_switches(gui::Ui& ui, synth::StemFx& fx, synth::EqCurve& eq, std::size_t role);

}  // namespace zov::player::ui::stripdetail
