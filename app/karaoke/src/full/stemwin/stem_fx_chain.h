// A stem's four effect slots, which the engine runs in order 1 to 4, and the amp rig of a guitar or bass
// stem. Each edits the record in place and says whether it changed it; the window compares and sends.
#pragma once

#include <cstddef>
#include <cstdint>

#include "gear/amp_models.h"
#include "gear/insert_catalogue.h"
#include "zov_gui/ui.h"
#include "zov_synth/params.h"

namespace zov::player::ui::stemwin {

using player::gear::InsertFamily;
using StemChain = synth::InsertSlots<synth::stem_chain_slot_count>;

// Drawn but not usable while `effects_on` is false. `selected` is the slot whose caption is lit.
bool stem_fx_chain(gui::Ui& ui, bool effects_on, StemChain& chain, std::uint8_t& selected,
                   InsertFamily family, std::size_t layer);
// Slot `i`: its number, its kind and its switch.
bool stem_fx_slot_row(gui::Ui& ui, std::size_t i, std::uint8_t& selected, StemChain& chain,
                      InsertFamily family);
// Switching the rig on with a change of it: `on` is the record's effects switch.
bool stem_fx_rig(gui::Ui& ui, bool effects_on, std::size_t layer, bool& on, player::gear::Rig& rig,
                 InsertFamily family);
// The chain on the left, 470 points wide, and for a guitar or bass (`wide`) the rig beside it, 330 wide.
bool stem_slots_and_rig(gui::Ui& ui, bool effects_on, synth::StemFx& fx, std::uint8_t& selected,
                        InsertFamily family, std::size_t layer, bool wide);

// What a slot becomes when `pick` (a kind, or 255 for none) is chosen in it; the same kind keeps it as it is.
synth::InsertSlot picked_slot(const synth::InsertSlot& slot, std::uint8_t pick);

}  // namespace zov::player::ui::stemwin
