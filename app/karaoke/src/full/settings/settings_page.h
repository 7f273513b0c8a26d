// The settings page of the overlay window: the search field and the sections on the left, and on the right
// the section's cards, or the settings that the search finds.
#pragma once

#include <cstdint>

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

void settings_page(gui::Ui& ui, App& app, std::uint8_t& section, float height);

}  // namespace zov::player::ui
