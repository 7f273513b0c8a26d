// The submenus of the main menu.
#pragma once

#include "ui/menus/menus.h"

namespace zov::player::ui {

void chords_menu(gui::Ui& menu, App& app);
void sound_menu(gui::Ui& menu, App& app);
void lyrics_menu(gui::Ui& menu, App& app);

}  // namespace zov::player::ui
