// The chooser of the effect in one slot of the master chain: no effect, or one of the kinds that work on the
// whole mix. Each slot keeps its own open list.
#pragma once

#include <cstddef>
#include <string_view>

#include "gear/insert_catalogue.h"
#include "zov_gui/ui.h"

namespace zov::player::ui::effects {

// "— ว่าง —" first, then the kinds that the master chain offers, in their order.
std::span<const gear::InsertPick> master_kind_picks();

// The entries of the open list. A click stores the entry's pick in `kind`.
void fx_kind_list(gui::Ui& ui, gear::InsertPick& kind);

// A combo box "fx-kind" of `slot`, `width` wide, that shows `text` (dim while the slot is empty). True when
// a pick changed `kind`; the caller applies it.
bool fx_kind_combo(gui::Ui& ui, std::size_t slot, std::string_view text, float width, gear::InsertPick& kind);

}  // namespace zov::player::ui::effects
