// The lists from which an insert kind is picked, drawn inside a drop-down that the caller owns.
#pragma once

#include <cstdint>

#include "gear/insert_catalogue.h"
#include "zov_gui/ui.h"

namespace zov::player::ui::stripdetail {

// A kind's number, or this for "no effect".
inline constexpr std::uint8_t no_insert = 255;

// "No effect", then the basic, the advanced and the instrument's own kinds under their headings, each with
// its description as hover text. A click stores the entry's value in `pick`.
void insert_kind_menu(gui::Ui& ui, std::uint8_t& pick, player::gear::InsertFamily family);

// "No effect", then every kind that suits the family, in kind order, without hover texts. A click stores the
// entry's value in `pick`.
void insert_kind_menu_flat(gui::Ui& ui, std::uint8_t& pick, player::gear::InsertFamily family);

// The same list for a stem's effect slot, with "no effect" in the dim colour of an empty slot.
void stem_fx_kind_menu(gui::Ui& ui, std::uint8_t& pick, player::gear::InsertFamily family);

}  // namespace zov::player::ui::stripdetail
