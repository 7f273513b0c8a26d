// The About page of the overlay window: this computer, what the player needs, help, and what it is built
// with.
#pragma once

#include <span>
#include <string_view>

#include "zov_gui/ui.h"

namespace zov::player {
class App;
}

namespace zov::player::ui {

void about_page(gui::Ui& ui, App& app);

// Each text, translated, after a bullet.
void text_lines(gui::Ui& ui, std::span<const std::string_view> lines);

}  // namespace zov::player::ui
