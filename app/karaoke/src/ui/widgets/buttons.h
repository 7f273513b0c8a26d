// The player's own buttons. What their options leave unset comes from the palette.
#pragma once

#include "zov_gui/chip.h"

namespace zov::player::ui {

// Green while it is on, from the style that the palette dresses.
using gui::chip;
using gui::choice_chip;
using gui::toggle_chip;
// A larger chip, for one of a few choices.
gui::Response choice_card(gui::Ui& ui, std::string_view title, bool selected, std::string_view description);

inline constexpr gui::Vec2 close_button_size{28, 28};

// In the flow, or centred on a point of a painted panel.
gui::Response close_button(gui::Ui& ui, std::string_view tooltip);
gui::Response close_button(gui::Ui& ui, gui::Vec2 center, std::string_view tooltip);

}  // namespace zov::player::ui
